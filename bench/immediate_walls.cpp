// The walls baseline (see immediate_walls.h).
#include "immediate_walls.h"

#include "common/gl.h"
#include "maze/drawn_sides.h"

namespace {

void line(int x1, int y1, int x2, int y2)
{
    // Two vertices make one GL_LINES segment, so this may only be called between glBegin and
    // glEnd.
    glVertex2f(static_cast<float>(x1), static_cast<float>(y1));
    glVertex2f(static_cast<float>(x2), static_cast<float>(y2));
}

} // namespace

void drawWallsImmediate(const Maze& maze)
{
    glColor3f(1.0F, 1.0F, 1.0F);
    glBegin(GL_LINES);
    forEachDrawnSide(maze, [](const DrawnSide& side) {
        if (side.wall)
            line(side.x, side.y, side.endX(), side.endY());
    });
    glEnd();
}

// Walks the same sides with the same wall test as drawWallsImmediate, so the count matches the
// lines drawn there.
long long wallLineCount(const Maze& maze)
{
    long long lines = 0;
    forEachDrawnSide(maze, [&lines](const DrawnSide& side) { lines += side.wall ? 1 : 0; });
    return lines;
}
