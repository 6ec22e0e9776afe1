// From the carved sides to the maze's cells, row by row.
#include "tools/mazetool/generators/carved_sides.h"

void carvedRow(const CarvedSides& carved, int r, Cell* row)
{
    auto wall = [](bool open) -> unsigned char { return open ? 0 : 1; };
    const auto cols = static_cast<std::size_t>(carved.cols);
    const unsigned char* bits = carved.bits.data() + static_cast<std::size_t>(r) * cols;
    const unsigned char* above = r > 0 ? bits - cols : nullptr;
    for (int c = 0; c < carved.cols; ++c) {
        Cell& cell = row[c];
        cell.east = wall((bits[c] & CarvedSides::eastOpen) != 0);
        cell.south = wall((bits[c] & CarvedSides::southOpen) != 0);
        cell.west = wall(c > 0 && (bits[c - 1] & CarvedSides::eastOpen) != 0);
        cell.north = wall(above != nullptr && (above[c] & CarvedSides::southOpen) != 0);
    }
}

void writeCarvedCells(const CarvedSides& carved, Maze& maze)
{
    for (int r = 0; r < carved.rows; ++r)
        carvedRow(carved, r, maze.cells[r]);
}
