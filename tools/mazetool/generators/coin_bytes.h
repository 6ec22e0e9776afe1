// Coins spread into bytes, eight at a time, for the row carvers that give
// every cell of a row a byte by a coin: a table of the 256 ways eight coins
// fall, each as its eight bytes in order, so a row is written eight cells a
// copy.
#pragma once

#include <cstdint>
#include <cstring>

// byMask[m][i] is `ifZero` where bit i of m is 0 and `ifOne` where it is 1.
struct CoinBytes {
    unsigned char byMask[256][8] {};
    constexpr CoinBytes(unsigned char ifZero, unsigned char ifOne)
    {
        for (unsigned mask = 0; mask < 256; ++mask) {
            for (unsigned i = 0; i < 8; ++i)
                byMask[mask][i] = (mask >> i & 1U) != 0 ? ifOne : ifZero;
        }
    }

    // Writes one byte for each of the `count` coins (the first in bit 0)
    // into out[0..count).
    void spread(std::uint64_t coins, unsigned count, unsigned char* out) const
    {
        unsigned i = 0;
        for (; i + 8 <= count; i += 8)
            std::memcpy(out + i, byMask[coins >> i & 0xffU], 8);
        for (; i < count; ++i)
            out[i] = byMask[coins >> i & 1U][0];
    }
};
