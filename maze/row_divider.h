// A cell index split into its row and column without a division: cols is
// fixed for a grid, so its reciprocal is worked out once and each split is
// two multiplications (Lemire, Kaser and Kurz, "Faster remainder by direct
// computation", 2019: exact for every 32-bit index).
#pragma once

#include "maze/grid.h"

#include <cstdint>

class RowDivider {
public:
    explicit RowDivider(int cols)
        : cols_(static_cast<std::uint32_t>(cols))
        , reciprocal_(cols > 1 ? ~std::uint64_t { 0 } / static_cast<std::uint64_t>(cols) + 1 : 0)
    {
    }

    int rowOf(CellIndex cell) const
    {
        if (cols_ <= 1)
            return static_cast<int>(cell);
        return static_cast<int>(highHalf(reciprocal_, cell));
    }

    int colOf(CellIndex cell) const
    {
        if (cols_ <= 1)
            return 0;
        return static_cast<int>(highHalf(reciprocal_ * cell, cols_));
    }

private:
    // The upper 64 bits of the 128-bit product a * b.
    static std::uint64_t highHalf(std::uint64_t a, std::uint64_t b)
    {
        __extension__ using Wide = unsigned __int128;
        return static_cast<std::uint64_t>((static_cast<Wide>(a) * b) >> 64U);
    }

    std::uint32_t cols_ = 1;
    std::uint64_t reciprocal_ = 0; // 2^64 / cols rounded up, for cols > 1
};
