// The tool's random numbers: a fixed engine (splitmix64) and our own mapping
// to ranges, so that one seed makes the same maze with every compiler and
// standard library (the standard distributions differ between libraries).
//
// The mapping is a remainder with rejection, and it stays one: the mazes
// already made from a seed depend on the exact numbers it gives. What makes
// it fast is that the rejection test needs no division in all but about one
// draw in 2^64 / bound, and that a caller with few choices (pick) divides by
// a constant, which the compiler turns into a multiplication.
#pragma once

#include "tools/mazetool/support/prefetch.h"

#include <cstdint>

class Random {
public:
    explicit Random(std::uint64_t seed)
        : state_(seed)
    {
    }

    // The next 64 random bits.
    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30U)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27U)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31U);
    }

    // A number from 0 to bound - 1, every value equally likely; bound > 0.
    std::uint64_t below(std::uint64_t bound)
    {
        std::uint64_t bits = next();
        // Draws below 2^64 mod bound are drawn again, which leaves a whole
        // number of copies of [0, bound) to take the remainder of. That
        // threshold is itself below bound, so only a draw below bound needs it.
        if (bits < bound)
            bits = redrawBelowSkip(bits, bound);
        return bits % bound;
    }

    // A number from 0 to bound - 1, every value equally likely, as the high
    // half of a draw times the bound, the draw taken again only while the
    // low half falls below 2^64 mod bound (Lemire, "Fast random integer
    // generation in an interval", 2019): a multiplication where below()
    // divides. A different number than below(bound) gives, so only for
    // carvers that were never made with below() in its place.
    std::uint64_t scaledBelow(std::uint64_t bound)
    {
        __extension__ using Wide = unsigned __int128;
        Wide product = static_cast<Wide>(next()) * bound;
        if (static_cast<std::uint64_t>(product) < bound) {
            const std::uint64_t skip = (0 - bound) % bound;
            while (static_cast<std::uint64_t>(product) < skip)
                product = static_cast<Wide>(next()) * bound;
        }
        return static_cast<std::uint64_t>(product >> 64U);
    }

    // One of `count` choices, 1 to 4: the same number below(count) gives,
    // without a branch on the count in the common case.
    int pick(int count)
    {
        const std::uint64_t bits = drawForPick(count);
        const std::uint64_t byCount[5] = { 0, 0, bits & 1U, bits % 3U, bits & 3U };
        return static_cast<int>(byCount[count]);
    }

    // The draw that pick(count) takes the remainder of, for a caller that
    // looks its choice up by the draw modulo 12 (a multiple of every count
    // from 1 to 4, so the remainder by the count is the same).
    std::uint64_t drawForPick(int count)
    {
        std::uint64_t bits = next();
        if (bits < static_cast<std::uint64_t>(count))
            bits = redrawBelowSkip(bits, static_cast<std::uint64_t>(count));
        return bits;
    }

private:
    // Draws again while `bits` is below 2^64 mod bound.
    std::uint64_t redrawBelowSkip(std::uint64_t bits, std::uint64_t bound);

    std::uint64_t state_ = 0;
};

// Single random bits, 64 from each draw, lowest first: the carvers that
// toss a coin at every cell need no more. A local value, so that the bits
// stay in a register while the carver stores into its arrays.
struct CoinFlips {
    std::uint64_t bits = 0;
    unsigned left = 0;

    unsigned flip(Random& random)
    {
        if (left == 0) {
            bits = random.next();
            left = 64;
        }
        const auto coin = static_cast<unsigned>(bits & 1U);
        bits >>= 1U;
        --left;
        return coin;
    }

    // The next `count` coins (1 to 64) at once, the first in bit 0: the
    // same coins `count` flips would give, in the same order.
    std::uint64_t take(unsigned count, Random& random)
    {
        if (count <= left) {
            const std::uint64_t coins = count == 64 ? bits : bits & ((std::uint64_t { 1 } << count) - 1);
            bits = count == 64 ? 0 : bits >> count;
            left -= count;
            return coins;
        }
        // The rest of this draw, then the start of the next.
        const std::uint64_t low = bits;
        const unsigned fromLow = left;
        bits = random.next();
        left = 64;
        return low | take(count - fromLow, random) << fromLow;
    }
};

// Shuffles items[0..count) in place (Fisher-Yates with Random::below).
// The draws do not depend on the items, so each is made `ahead` swaps
// before it is used and the item it names is fetched meanwhile: in a large
// array nearly every one of them is a cache miss.
template <typename T>
void shuffle(T* items, std::uint64_t count, Random& random)
{
    constexpr std::uint64_t ahead = 32; // a power of two
    std::uint64_t drawn[ahead] {};
    std::uint64_t nextToDraw = count; // draws are made for count, count - 1, ..., 2
    auto draw = [&] {
        const std::uint64_t j = random.below(nextToDraw);
        drawn[nextToDraw % ahead] = j;
        prefetchForWrite(items + j);
        --nextToDraw;
    };
    // NOLINTNEXTLINE(bugprone-infinite-loop): draw() lowers nextToDraw
    while (nextToDraw > 1 && count - nextToDraw < ahead)
        draw();
    for (std::uint64_t i = count; i > 1; --i) {
        const std::uint64_t j = drawn[i % ahead];
        if (nextToDraw > 1)
            draw();
        // The analyzer cannot tell that the caller filled all `count` items.
        // NOLINTNEXTLINE(clang-analyzer-core.uninitialized.Assign)
        const T held = items[i - 1];
        items[i - 1] = items[j];
        items[j] = held;
    }
}
