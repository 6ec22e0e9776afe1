// How every message names the grid and its cells: sizes as "ROWS x COLS",
// cells as "(ROW, COL)" counted from 1 as in the maze file.
#pragma once

#include "maze/grid.h"

#include <string>

// "4 x 5"
std::string sizeName(long long rows, long long cols);

// "(2, 3)": the cell in row 2 and column 3, counted from 1.
std::string cellName(long long row, long long col);

// The name of a cell of `grid` given by its index.
std::string cellName(const Grid& grid, CellIndex cell);

// "start cell (0, 3) is outside the 1 x 1 grid": `which` names the cell,
// (row, col) is counted from 1.
std::string outsideGridText(const std::string& which, long long row, long long col, long long rows, long long cols);
