// From the carved sides to the maze's cells, row by row.
#include "tools/mazetool/generators/carved_sides.h"

void writeCarvedCells(const CarvedSides& carved, Maze& maze)
{
    auto wall = [](bool open) -> unsigned char { return open ? 0 : 1; };
    const unsigned char* above = nullptr;
    const unsigned char* bits = carved.bits.data();
    for (int r = 0; r < carved.rows; ++r) {
        Cell* row = maze.cells[r];
        for (int c = 0; c < carved.cols; ++c) {
            Cell& cell = row[c];
            cell.east = wall((bits[c] & CarvedSides::eastOpen) != 0);
            cell.south = wall((bits[c] & CarvedSides::southOpen) != 0);
            cell.west = wall(c > 0 && (bits[c - 1] & CarvedSides::eastOpen) != 0);
            cell.north = wall(above != nullptr && (above[c] & CarvedSides::southOpen) != 0);
        }
        above = bits;
        bits += carved.cols;
    }
}
