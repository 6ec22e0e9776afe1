// The rare path of Random::below.
#include "tools/mazetool/generators/random.h"

std::uint64_t Random::redrawBelowSkip(std::uint64_t bits, std::uint64_t bound)
{
    const std::uint64_t skip = (0 - bound) % bound; // 2^64 mod bound
    while (bits < skip)
        bits = next();
    return bits;
}
