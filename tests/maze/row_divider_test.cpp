// RowDivider splits a cell index into its row and column with two
// multiplications; it must give what division gives for every index of
// every grid the loader allows. Every width from 1 to Maze::maxSide over
// every index of the largest grid would be 2^22 x 2^24 splits, far too many,
// so the test sweeps where a wrong divider shows first:
// - every width from 1 to Maze::maxSide, at the indices around the start of
//   the first, second, middle and last row of the tallest grid of that width
//   (min(maxSide, maxCells / cols) rows), and its last index. A reciprocal
//   rounded the wrong way or cut short gives the row before at an exact
//   multiple of cols, or a column of cols - 1 where 0 is right; the last
//   index is where the error of the product is largest. 13 splits a width,
//   55 M in all.
// - every index of the largest grid for a few widths: 3, the smallest whose
//   reciprocal is not exact; 4095, 4096 and 4097, the square grid's width and
//   either side of it; 4194302, whose reciprocal times cols overshoots 2^64
//   the most of every width (by 4194300, the error the column's product
//   carries); and the longest side. A fault that only indices between the
//   row starts meet (in the high half of the product, or bits of the index
//   lost on the way) shows there. 100 M splits.
// Together about half a second in the plain build, 7 s under the sanitizers.
#include "maze/maze.h"
#include "maze/row_divider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

bool splitsLikeDivision(const RowDivider& divider, CellIndex cols, CellIndex cell)
{
    return divider.rowOf(cell) == static_cast<int>(cell / cols) && divider.colOf(cell) == static_cast<int>(cell % cols);
}

std::string wrongSplit(const RowDivider& divider, CellIndex cols, CellIndex cell)
{
    return "cols " + std::to_string(cols) + ", index " + std::to_string(cell) + ": row "
        + std::to_string(divider.rowOf(cell)) + ", col " + std::to_string(divider.colOf(cell))
        + " where division gives " + std::to_string(cell / cols) + ", " + std::to_string(cell % cols);
}

long long tallestRows(int cols)
{
    return std::min<long long>(Maze::maxSide, Maze::maxCells / cols);
}

TEST(RowDivider, EveryWidthAtTheStartsOfTheFirstMiddleAndLastRows)
{
    for (int cols = 1; cols <= Maze::maxSide; ++cols) {
        const RowDivider divider(cols);
        const auto width = static_cast<CellIndex>(cols);
        const long long size = tallestRows(cols) * cols;
        const long long rowStarts[] = { 0, cols, size / 2 / cols * cols, size - cols };
        for (long long start : rowStarts) {
            for (long long offset : { -1LL, 0LL, 1LL }) {
                const long long cell = start + offset;
                if (cell < 0 || cell >= size)
                    continue;
                const auto index = static_cast<CellIndex>(cell);
                if (!splitsLikeDivision(divider, width, index))
                    FAIL() << wrongSplit(divider, width, index);
            }
        }
        const auto last = static_cast<CellIndex>(size - 1);
        if (!splitsLikeDivision(divider, width, last))
            FAIL() << wrongSplit(divider, width, last);
    }
}

TEST(RowDivider, EveryIndexOfTheLargestGridForAFewWidths)
{
    for (int cols : { 3, 4095, 4096, 4097, 4194302, Maze::maxSide }) {
        const RowDivider divider(cols);
        const auto width = static_cast<CellIndex>(cols);
        const auto size = static_cast<CellIndex>(tallestRows(cols) * cols);
        for (CellIndex cell = 0; cell < size; ++cell)
            if (!splitsLikeDivision(divider, width, cell))
                FAIL() << wrongSplit(divider, width, cell);
    }
}

} // namespace
