// How every message names the grid, its cells and its place in a file:
// sizes as "ROWS x COLS", cells as "(ROW, COL)" counted from 1 as in the maze
// file, places as "FILE:LINE:COLUMN". The viewer and the tool word them here
// alone.
#pragma once

#include "maze/grid.h"

#include <cstdint>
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

// "cannot open 'x.maze': No such file or directory", for the error number
// `error`: how the viewer and the tool tell a file they cannot open.
std::string cannotOpenText(const std::string& path, int error);

// "FILE:LINE:COLUMN: message", or "FILE: message" where `line` is 0: how a
// message about a place in a file is shown, by the viewer and the tool alike.
std::string messageAt(const std::string& path, std::int64_t line, std::int64_t column, const std::string& message);
