// A maze while it is carved: one byte a cell saying whether its east and
// south sides are open, with the rest of the byte free for the carver's own
// marks. Carving so touches a quarter of the memory the maze's cells take,
// and the cells are written once at the end, in order. Every carver moves
// through the grid with its row and column in hand, so no step divides.
#pragma once

#include "maze/grid.h"
#include "maze/maze.h"
#include "tools/mazetool/generators/random.h"
#include "tools/mazetool/support/big_array.h"

#include <algorithm>

struct CarvedSides {
    static constexpr unsigned char eastOpen = 1;
    static constexpr unsigned char southOpen = 2;

    CarvedSides(int newRows, int newCols)
        : rows(newRows)
        , cols(newCols)
        , bits(static_cast<std::size_t>(newRows) * static_cast<std::size_t>(newCols))
    {
        std::fill(bits.data(), bits.data() + bits.size(), 0);
    }

    CellIndex size() const { return static_cast<CellIndex>(bits.size()); }

    // Where an opened side is recorded: a north or west side is kept as
    // its neighbour's south or east side. Looked up, without a branch on
    // the side, which a carver draws at random.
    struct Record {
        int cellOffset; // from the cell whose side it is
        unsigned char bit;
    };
    Record recordOf(Side side) const
    {
        const Record records[4] = { { -cols, southOpen }, { 0, eastOpen }, { 0, southOpen }, { -1, eastOpen } };
        return records[side];
    }

    // Opens the side of `cell` across `side`; its neighbour there exists.
    void open(CellIndex cell, Side side)
    {
        const Record record = recordOf(side);
        bits[cell + static_cast<CellIndex>(record.cellOffset)] |= record.bit;
    }

    int rows = 0;
    int cols = 0;
    BigArray<unsigned char> bits;
};

// One step across a side: the change of index, row and column.
struct Step {
    int cell;
    int row;
    int col;
};

inline Step stepAcross(Side side, int cols)
{
    switch (side) {
    case north:
        return { -cols, -1, 0 };
    case east:
        return { 1, 0, 1 };
    case south:
        return { cols, 1, 0 };
    default:
        return { -1, 0, -1 };
    }
}

// The four steps of a grid, indexed by Side.
struct Steps {
    explicit Steps(int cols)
        : across { stepAcross(north, cols), stepAcross(east, cols), stepAcross(south, cols), stepAcross(west, cols) }
    {
    }
    Step across[4];
};

// Writes the cells of row `r` into row[0..cols): a wall on every side that
// was not opened, the outer border closed.
void carvedRow(const CarvedSides& carved, int r, Cell* row);

// The same from a row's carved bytes and those of the row above it (null
// for the top row).
void carvedRowCells(const unsigned char* bits, const unsigned char* aboveRow, int rowLength, Cell* row);

// Writes every cell of `maze` (sized as `carved`), as carvedRow.
void writeCarvedCells(const CarvedSides& carved, Maze& maze);
