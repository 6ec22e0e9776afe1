// The drivers of the row carvers: the whole grid, or three rows at a time.
#include "tools/mazetool/generators/row_carver.h"

#include <algorithm>

// Both drivers hand the carver each row once, top down, with the row above it; the streamed one
// carves one row ahead of the cells it returns, rotating three buffers.
void carveByRows(CarvedSides& carved, RowCarver& carver, Random& random)
{
    const auto cols = static_cast<std::size_t>(carved.cols);
    unsigned char* row = carved.bits.data();
    for (int r = 0; r < carved.rows; ++r, row += cols)
        carver.carveRow(row, r > 0 ? row - cols : nullptr, random);
}

StreamedRows::StreamedRows(RowCarverMaker make, int rows, int cols, Random& random, const CarveSettings& settings)
    : carver_(make(rows, cols, settings))
    , random_(random)
    , rows_(rows)
    , cols_(cols)
    , above_(static_cast<std::size_t>(cols))
    , current_(static_cast<std::size_t>(cols))
    , below_(static_cast<std::size_t>(cols))
    , cells_(static_cast<std::size_t>(cols))
{
}

const Cell* StreamedRows::cellsOf(int r)
{
    if (r == 0)
        carver_->carveRow(current_.data(), nullptr, random_);
    // The last row has no row below to open its south sides, so it is already final.
    if (r + 1 < rows_) {
        // From r = 2 on this buffer still holds row r - 2, and the carver expects closed bytes.
        std::fill(below_.begin(), below_.end(), 0);
        carver_->carveRow(below_.data(), current_.data(), random_);
    }
    carvedRowCells(current_.data(), r > 0 ? above_.data() : nullptr, cols_, cells_.data());
    // Swapping moves no bytes: row r becomes the one above and row r + 1 the current one.
    above_.swap(current_);
    current_.swap(below_);
    return cells_.data();
}
