// Writing a maze file: the size, one line of cell words per row, then the
// start and goal cells. Words are four characters of '0' (a wall) and '1'
// (open) for the west, north, east and south sides, as the loader reads them.
#pragma once

#include "maze/maze.h"
#include "tools/mazetool/io/output.h"

#include <functional>

// What a maze file says besides its cells.
struct MazeFileHead {
    int rows = 0;
    int cols = 0;
    int startRow = 0;
    int startCol = 0;
    int goalRow = 0;
    int goalCol = 0;
};

// The cells of `row`, cols of them, valid until the next call.
using RowCells = std::function<const Cell*(int row)>;

void writeMazeFile(const Maze& maze, Output& out);

// The same text for a maze that is not held whole, a row at a time.
void writeMazeFile(const MazeFileHead& head, const RowCells& rowCells, Output& out);
