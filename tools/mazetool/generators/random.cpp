// splitmix64 and an unbiased reduction to a range.
#include "tools/mazetool/generators/random.h"

std::uint64_t Random::next()
{
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30U)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27U)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31U);
}

std::uint64_t Random::below(std::uint64_t bound)
{
    // 2^64 mod bound: drawing again below it leaves a whole number of
    // copies of [0, bound) above it, so the remainder is unbiased.
    const std::uint64_t skip = (0 - bound) % bound;
    std::uint64_t bits = next();
    while (bits < skip)
        bits = next();
    return bits % bound;
}
