// What the fuzz targets of the readers hold every maze they accept to, and
// how they tell two readings apart.
#pragma once

#include "fuzz/fuzz_check.h"
#include "maze/grid.h"

// A grid within the limits whose flags are 0 or 1; with `copiesAgree`,
// both copies of every shared side say the same.
inline void checkReadGrid(const Maze& maze, bool copiesAgree)
{
    FUZZ_REQUIRE(maze.rows > 0 && maze.cols > 0);
    FUZZ_REQUIRE(static_cast<long long>(maze.rows) * maze.cols <= Maze::maxCells);
    const Grid grid(maze);
    const Cell* block = cellBlock(maze);
    for (CellIndex cell = 0; cell < grid.size(); ++cell) {
        for (Side side : allSides) {
            const unsigned char wall = wallOf(block[cell], side);
            FUZZ_REQUIRE(wall <= 1);
            CellIndex other = 0;
            if (copiesAgree && grid.neighbour(cell, side, other))
                FUZZ_REQUIRE(wall == wallOf(block[other], opposite(side)));
        }
    }
}

// The same size, start, goal and every flag of every cell.
inline bool sameMaze(const Maze& a, const Maze& b)
{
    if (a.rows != b.rows || a.cols != b.cols || a.startRow != b.startRow || a.startCol != b.startCol
        || a.goalRow != b.goalRow || a.goalCol != b.goalCol)
        return false;
    const Cell* x = cellBlock(a);
    const Cell* y = cellBlock(b);
    for (CellIndex i = 0; i < Grid(a).size(); ++i) {
        if (x[i].east != y[i].east || x[i].north != y[i].north || x[i].west != y[i].west || x[i].south != y[i].south)
            return false;
    }
    return true;
}
