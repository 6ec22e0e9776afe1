// The grid helpers that are not inline.
#include "maze/grid.h"

#include <algorithm>

// Names sides, and edits or checks a maze whose inner sides are each stored twice, once in either
// adjoining cell.
const char* sideName(Side side)
{
    // Indexed by Side's values, so the order must match the enum.
    static const char* const names[4] = { "north", "east", "south", "west" };
    return names[side];
}

void closeAllSides(Maze& maze)
{
    Cell* block = cellBlock(maze);
    if (block != nullptr)
        std::fill(block, block + Grid(maze).size(), Cell { 1, 1, 1, 1 });
}

void openPassage(Maze& maze, const Grid& grid, CellIndex cell, Side side)
{
    CellIndex other = 0;
    // On the outer edge neither copy is touched.
    if (!grid.neighbour(cell, side, other))
        return;
    openPassage(cellBlock(maze), cell, side, other);
}

std::uint64_t countDisagreements(const Maze& maze)
{
    std::uint64_t count = 0;
    for (int r = 0; r < maze.rows; ++r) {
        const Cell* row = maze.cells[r];
        const Cell* below = r + 1 < maze.rows ? maze.cells[r + 1] : nullptr;
        for (int c = 0; c < maze.cols; ++c) {
            // Looking only east and south compares each shared side once: 4 comparisons in a 2 x 2
            // grid.
            if (c + 1 < maze.cols)
                count += (row[c].east != 0) != (row[c + 1].west != 0) ? 1 : 0;
            if (r + 1 < maze.rows)
                count += (row[c].south != 0) != (below[c].north != 0) ? 1 : 0;
        }
    }
    return count;
}
