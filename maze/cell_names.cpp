// The names of sizes and cells in messages.
#include "maze/cell_names.h"

// Builds the size and cell wording for messages, with outsideGridText composed from the simpler
// helpers.
std::string sizeName(long long rows, long long cols)
{
    return std::to_string(rows) + " x " + std::to_string(cols);
}

std::string cellName(long long row, long long col)
{
    return "(" + std::to_string(row) + ", " + std::to_string(col) + ")";
}

std::string cellName(const Grid& grid, CellIndex cell)
{
    // Grid counts from 0, names from 1: index 7 in a 5-column grid gives (2, 3).
    return cellName(grid.rowOf(cell) + 1LL, grid.colOf(cell) + 1LL);
}

std::string outsideGridText(const std::string& which, long long row, long long col, long long rows, long long cols)
{
    return which + " cell " + cellName(row, col) + " is outside the " + sizeName(rows, cols) + " grid";
}
