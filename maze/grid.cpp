// The grid helpers that are not inline.
#include "maze/grid.h"

#include <algorithm>

const char* sideName(Side side)
{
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
    if (!grid.neighbour(cell, side, other))
        return;
    Cell* block = cellBlock(maze);
    wallOf(block[cell], side) = 0;
    wallOf(block[other], opposite(side)) = 0;
}
