// Which of a cell's neighbours carry a carver's mark, as a mask of sides
// (bit `side` for each), found without a branch on the marks: the carvers
// that grow a tree ask it at every step, and the answer is as good as
// random. The sides of a mask, in the order north, east, south, west, are
// looked up for a random choice among them, as are the sides a random walk
// may leave a border cell by.
#pragma once

#include "maze/grid.h"

// The sides of `cell` (at row, col of a rows x cols grid) whose neighbour
// has `mark` in `bits`. A side on the border reads the cell's own mark, so
// a caller asks about a mark the cell itself does not have (an unvisited
// neighbour, asked of a visited cell, is the mark's absence: see freeSides).
inline unsigned markedSides(
    const unsigned char* bits, CellIndex cell, int row, int col, int rows, int cols, unsigned char mark)
{
    const auto rowLength = static_cast<CellIndex>(cols);
    const bool northMarked = (bits[row > 0 ? cell - rowLength : cell] & mark) != 0;
    const bool eastMarked = (bits[col < cols - 1 ? cell + 1 : cell] & mark) != 0;
    const bool southMarked = (bits[row < rows - 1 ? cell + rowLength : cell] & mark) != 0;
    const bool westMarked = (bits[col > 0 ? cell - 1 : cell] & mark) != 0;
    return static_cast<unsigned>(northMarked) << north | static_cast<unsigned>(eastMarked) << east
        | static_cast<unsigned>(southMarked) << south | static_cast<unsigned>(westMarked) << west;
}

// The sides of a cell that has `mark` toward a neighbour that has not: on
// the border, the cell's own mark stands for the missing neighbour, so no
// border side is free.
inline unsigned freeSides(
    const unsigned char* bits, CellIndex cell, int row, int col, int rows, int cols, unsigned char mark)
{
    return markedSides(bits, cell, row, col, rows, cols, mark) ^ 15U;
}

// The sides in each mask, in the order north, east, south, west.
struct SidesOfMask {
    int count = 0;
    Side sides[4] {};
};

struct SideMasks {
    SidesOfMask byMask[16];
    constexpr SideMasks()
    {
        for (unsigned mask = 0; mask < 16; ++mask) {
            SidesOfMask& of = byMask[mask];
            for (Side side : allSides) {
                if ((mask & (1U << static_cast<unsigned>(side))) != 0)
                    of.sides[of.count++] = side;
            }
        }
    }
};

inline constexpr SideMasks sideMasks;

// The sides of cell (row, col) that stay on a rows x cols grid: the ways a
// random walk may leave a cell on the border.
inline const SidesOfMask& sidesOnGrid(int row, int col, int rows, int cols)
{
    const unsigned border = (row == 0 ? 1U << north : 0U) | (col == cols - 1 ? 1U << east : 0U)
        | (row == rows - 1 ? 1U << south : 0U) | (col == 0 ? 1U << west : 0U);
    return sideMasks.byMask[border ^ 15U];
}
