// The walls as lines, in the drawing order of forEachDrawnSide: every side
// once, from the copy that draws it.
//
// The lines go to GL through a vertex array, a batch of a few thousand at a
// time, in the same order and with the same integer coordinates as single
// glVertex2f calls would give them: on a software renderer that is cheaper
// than immediate mode, which copies vertex by vertex. Every batch is rebuilt
// from the cells during the call and nothing is kept between calls, so a grid
// that was reloaded, resized or edited since the last frame can never show
// stale walls.
#include "common/gl.h"
#include "maze/drawn_sides.h"
#include "maze/maze.h"

#include <cstddef>

namespace {

constexpr std::size_t batchLines = 16384; // lines handed to GL in one draw call

// The largest coordinate a GL_SHORT vertex can hold; larger grids (a single
// row of millions of cells) use float vertices, exact up to 2^24.
constexpr int shortLimit = 32767;

// A vertex array of lines, filled from the front and drawn when full.
// `Coordinate` is GLshort or GLfloat; `glType` the matching GL enum.
template <typename Coordinate, GLenum glType>
class LineBatch {
public:
    explicit LineBatch(bool flushEachBatch)
        : flushEachBatch_(flushEachBatch)
    {
        glVertexPointer(2, glType, 0, storage);
    }

    // Writes the line (x1, y1)-(x2, y2) and keeps it only when `keep`: the
    // cells' flags are as good as random, and a branch on each would be
    // mispredicted half the time.
    void add(int x1, int y1, int x2, int y2, bool keep)
    {
        next_[0] = static_cast<Coordinate>(x1);
        next_[1] = static_cast<Coordinate>(y1);
        next_[2] = static_cast<Coordinate>(x2);
        next_[3] = static_cast<Coordinate>(y2);
        next_ += keep ? coordinatesPerLine : 0;
        if (next_ == storage + capacity)
            flush();
    }

    // Draws the lines written since the last draw call.
    void flush()
    {
        const auto vertices = static_cast<GLsizei>((next_ - storage) / 2);
        if (vertices > 0)
            glDrawArrays(GL_LINES, 0, vertices);
        if (flushEachBatch_)
            glFlush();
        next_ = storage;
    }

private:
    static constexpr std::size_t coordinatesPerLine = 4;
    static constexpr std::size_t capacity = batchLines * coordinatesPerLine;

    // Static so that drawing allocates nothing; one buffer per coordinate
    // type, and only one batch is alive at a time.
    static Coordinate storage[capacity];
    Coordinate* next_ = storage;
    bool flushEachBatch_ = false;
};

template <typename Coordinate, GLenum glType>
Coordinate LineBatch<Coordinate, glType>::storage[capacity];

template <typename Coordinate, GLenum glType>
void emitWalls(const Maze& maze, bool flushEachBatch)
{
    LineBatch<Coordinate, glType> lines(flushEachBatch);
    forEachDrawnSide(
        maze, [&lines](const DrawnSide& side) { lines.add(side.x, side.y, side.endX(), side.endY(), side.wall); });
    lines.flush();
}

// Sets: the current colour (white). The vertex array state is restored as it
// was; the viewer binds no buffer object, so the array is client memory.
void emitAllWalls(const Maze& maze, bool flushEachBatch)
{
    glColor3f(1.0F, 1.0F, 1.0F);
    if (maze.rows <= 0 || maze.cols <= 0)
        return;
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    if (maze.rows <= shortLimit && maze.cols <= shortLimit)
        emitWalls<GLshort, GL_SHORT>(maze, flushEachBatch);
    else
        emitWalls<GLfloat, GL_FLOAT>(maze, flushEachBatch);
    glPopClientAttrib();
}

} // namespace

void Maze::draw() const
{
    emitAllWalls(*this, false);
}

void Maze::drawFlushingEachBatch() const
{
    emitAllWalls(*this, true);
}
