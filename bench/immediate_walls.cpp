// The walls baseline (see immediate_walls.h).
#include "immediate_walls.h"

#include "common/gl.h"

namespace {

void line(int x1, int y1, int x2, int y2)
{
    glVertex2f(static_cast<float>(x1), static_cast<float>(y1));
    glVertex2f(static_cast<float>(x2), static_cast<float>(y2));
}

} // namespace

void drawWallsImmediate(const Maze& maze)
{
    glColor3f(1.0F, 1.0F, 1.0F);
    glBegin(GL_LINES);
    for (int r = 0; r < maze.rows; ++r) {
        for (int c = 0; c < maze.cols; ++c) {
            if (maze.cells[r][c].north != 0)
                line(c, r, c + 1, r);
            if (maze.cells[r][c].west != 0)
                line(c, r, c, r + 1);
        }
    }
    if (maze.rows > 0 && maze.cols > 0) {
        for (int c = 0; c < maze.cols; ++c) {
            if (maze.cells[maze.rows - 1][c].south != 0)
                line(c, maze.rows, c + 1, maze.rows);
        }
        for (int r = 0; r < maze.rows; ++r) {
            if (maze.cells[r][maze.cols - 1].east != 0)
                line(maze.cols, r, maze.cols, r + 1);
        }
    }
    glEnd();
}

long long wallLineCount(const Maze& maze)
{
    long long lines = 0;
    for (int r = 0; r < maze.rows; ++r) {
        for (int c = 0; c < maze.cols; ++c)
            lines += (maze.cells[r][c].north != 0 ? 1 : 0) + (maze.cells[r][c].west != 0 ? 1 : 0);
        lines += maze.cells[r][maze.cols - 1].east != 0 ? 1 : 0;
    }
    for (int c = 0; maze.rows > 0 && c < maze.cols; ++c)
        lines += maze.cells[maze.rows - 1][c].south != 0 ? 1 : 0;
    return lines;
}
