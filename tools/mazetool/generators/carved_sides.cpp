// From the carved sides to the maze's cells, row by row. A cell's four
// walls come from three bits: its own east and south, the east of its west
// neighbour and the south of its north neighbour, looked up as one 4-byte
// cell in a table of the sixteen, with no branch in the row's loop.
#include "tools/mazetool/generators/carved_sides.h"

#include <cstring>

namespace {

// Bit 0: east open, bit 1: south open, bit 2: west open, bit 3: north open.
struct CellsByOpenSides {
    Cell byMask[16] {};
    constexpr CellsByOpenSides()
    {
        for (unsigned mask = 0; mask < 16; ++mask) {
            auto wall = [mask](unsigned bit) -> unsigned char { return (mask & bit) != 0 ? 0 : 1; };
            byMask[mask] = Cell { wall(1), wall(8), wall(4), wall(2) };
        }
    }
};

constexpr CellsByOpenSides cellsByOpenSides;

} // namespace

void carvedRow(const CarvedSides& carved, int r, Cell* row)
{
    const auto cols = static_cast<std::size_t>(carved.cols);
    const unsigned char* bits = carved.bits.data() + static_cast<std::size_t>(r) * cols;
    carvedRowCells(bits, r > 0 ? bits - cols : nullptr, carved.cols, row);
}

void carvedRowCells(const unsigned char* bits, const unsigned char* aboveRow, int rowLength, Cell* row)
{
    static_assert(CarvedSides::eastOpen == 1 && CarvedSides::southOpen == 2, "the table's low bits");
    const auto cols = static_cast<std::size_t>(rowLength);
    // The row above, or for the top row the row itself with its south sides
    // masked off: no north side of the top row is open.
    const unsigned char* above = aboveRow != nullptr ? aboveRow : bits;
    const unsigned northMask = aboveRow != nullptr ? CarvedSides::southOpen : 0;
    unsigned west = 0; // the west neighbour's east side, shifted to bit 2; none for column 0
    for (std::size_t c = 0; c < cols; ++c) {
        const unsigned own = bits[c] & 3U;
        const unsigned mask = own | west | (above[c] & northMask) << 2U;
        std::memcpy(row + c, &cellsByOpenSides.byMask[mask], sizeof(Cell));
        west = (own & CarvedSides::eastOpen) << 2U;
    }
}

void writeCarvedCells(const CarvedSides& carved, Maze& maze)
{
    for (int r = 0; r < carved.rows; ++r)
        carvedRow(carved, r, maze.cells[r]);
}
