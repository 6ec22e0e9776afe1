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
#include "maze/line_batch.h"
#include "maze/maze.h"

namespace {

// The largest coordinate a GL_SHORT vertex can hold; larger grids (a single
// row of millions of cells) use float vertices, exact up to 2^24.
constexpr int shortLimit = 32767;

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
