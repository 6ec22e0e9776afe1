// Which sides of the grid are drawn, and from which stored copy: the north
// and west side of every cell, the south side of each cell of the bottom
// row and the east side of each cell of the right column. Every side is
// visited once, so a shared side whose two copies disagree is shown as its
// drawn copy says. The window, the SVG picture, the post-and-wall drawing
// and the benchmark's baseline all draw through here.
#pragma once

#include "maze/maze.h"

// One side of the grid, in maze units: from (x, y) to (x + 1, y) or, when
// vertical, to (x, y + 1).
struct DrawnSide {
    int x;
    int y;
    bool vertical;
    bool wall; // the drawn copy is a wall
    int endX() const { return vertical ? x : x + 1; }
    int endY() const { return vertical ? y + 1 : y; }
};

enum class SideOrder {
    // The order of the viewer's lines: each cell's north then west side,
    // row by row, then the bottom row's south sides, then the right
    // column's east sides.
    drawing,
    // Grid line by grid line, top down, for what is written a line at a
    // time: a row's north sides, then its west sides and the east side of
    // its last cell; after the last row, the bottom row's south sides.
    byLine,
};

// Calls visit(const DrawnSide&) for every side of the grid, open or wall;
// nothing for an empty grid. Inline, so that drawing pays no call a side.
template <typename Visit>
inline void forEachDrawnSide(const Maze& m, Visit&& visit, SideOrder order = SideOrder::drawing)
{
    const int rows = m.rows;
    const int cols = m.cols;
    if (rows <= 0 || cols <= 0)
        return;
    const Cell* const bottomRow = m.cells[rows - 1];
    auto north = [&](const Cell* row, int y, int x) { visit(DrawnSide { x, y, false, row[x].north != 0 }); };
    auto west = [&](const Cell* row, int y, int x) { visit(DrawnSide { x, y, true, row[x].west != 0 }); };
    auto east = [&](const Cell* row, int y) { visit(DrawnSide { cols, y, true, row[cols - 1].east != 0 }); };
    auto south = [&](int x) { visit(DrawnSide { x, rows, false, bottomRow[x].south != 0 }); };

    if (order == SideOrder::drawing) {
        for (int y = 0; y < rows; ++y) {
            const Cell* row = m.cells[y];
            for (int x = 0; x < cols; ++x) {
                north(row, y, x);
                west(row, y, x);
            }
        }
        for (int x = 0; x < cols; ++x)
            south(x);
        for (int y = 0; y < rows; ++y)
            east(m.cells[y], y);
        return;
    }
    for (int y = 0; y < rows; ++y) {
        const Cell* row = m.cells[y];
        for (int x = 0; x < cols; ++x)
            north(row, y, x);
        for (int x = 0; x < cols; ++x)
            west(row, y, x);
        east(row, y);
    }
    for (int x = 0; x < cols; ++x)
        south(x);
}
