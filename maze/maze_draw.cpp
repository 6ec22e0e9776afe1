// The walls as lines: each cell's north and west sides, then the south side
// of the bottom row and the east side of the rightmost column. Every side is
// drawn once, from one of its two stored copies.
#include "common/gl.h"
#include "maze/maze.h"

void Maze::draw() const
{
    glColor3f(1.0F, 1.0F, 1.0F);
    glBegin(GL_LINES);
    for (int r = 0; r < rows; ++r) {
        const auto top = static_cast<float>(r);
        const auto bottom = static_cast<float>(r + 1);
        for (int c = 0; c < cols; ++c) {
            const Cell& cell = cells[r][c];
            const auto left = static_cast<float>(c);
            if (cell.north != 0) {
                glVertex2f(left, top);
                glVertex2f(left + 1.0F, top);
            }
            if (cell.west != 0) {
                glVertex2f(left, top);
                glVertex2f(left, bottom);
            }
        }
    }
    if (rows > 0 && cols > 0) {
        const Cell* bottomRow = cells[rows - 1];
        const auto bottom = static_cast<float>(rows);
        for (int c = 0; c < cols; ++c) {
            if (bottomRow[c].south != 0) {
                glVertex2f(static_cast<float>(c), bottom);
                glVertex2f(static_cast<float>(c + 1), bottom);
            }
        }
        const auto right = static_cast<float>(cols);
        for (int r = 0; r < rows; ++r) {
            if (cells[r][cols - 1].east != 0) {
                glVertex2f(right, static_cast<float>(r));
                glVertex2f(right, static_cast<float>(r + 1));
            }
        }
    }
    glEnd();
}
