// The tool's random numbers: a fixed engine (splitmix64) and our own mapping
// to ranges, so that one seed makes the same maze with every compiler and
// standard library (the standard distributions differ between libraries).
#pragma once

#include <cstdint>

class Random {
public:
    explicit Random(std::uint64_t seed)
        : state_(seed)
    {
    }

    // The next 64 random bits.
    std::uint64_t next();

    // A number from 0 to bound - 1, every value equally likely; bound > 0.
    std::uint64_t below(std::uint64_t bound);

private:
    std::uint64_t state_ = 0;
};

// Shuffles items[0..count) in place (Fisher-Yates with Random::below).
template <typename T> void shuffle(T* items, std::uint64_t count, Random& random)
{
    for (std::uint64_t i = count; i > 1; --i) {
        const std::uint64_t j = random.below(i);
        const T held = items[i - 1];
        items[i - 1] = items[j];
        items[j] = held;
    }
}
