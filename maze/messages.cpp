// The names of sizes and cells in messages.
#include "maze/messages.h"

#include <cstring>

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
    // The grid counts rows and columns from 0, so row 1, column 2 becomes "(2, 3)".
    return cellName(grid.rowOf(cell) + 1LL, grid.colOf(cell) + 1LL);
}

std::string outsideGridText(const std::string& which, long long row, long long col, long long rows, long long cols)
{
    // Nothing is added to row and col: they already count from 1, so a column of 0 shows as 0.
    return which + " cell " + cellName(row, col) + " is outside the " + sizeName(rows, cols) + " grid";
}

std::string cannotOpenText(const std::string& path, int error)
{
    // The error need not be errno: Maze::load passes EISDIR for a directory, which opened without
    // failing.
    return "cannot open '" + path + "': " + std::strerror(error);
}

std::string messageAt(const std::string& path, std::int64_t line, std::int64_t column, const std::string& message)
{
    std::string place = path;
    if (line > 0)
        place += ":" + std::to_string(line) + ":" + std::to_string(column);
    return place + ": " + message;
}
