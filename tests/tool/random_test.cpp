// The random engine and its mapping to ranges: every generated maze rests on
// them, so a change here changes every seed's maze.
#include "tools/mazetool/generators/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>

namespace {

TEST(Random, EngineGivesTheSplitmix64Sequence)
{
    // The published first outputs of splitmix64 seeded with 0.
    Random random(0);
    EXPECT_EQ(random.next(), 0xe220a8397b1dcdafULL);
    EXPECT_EQ(random.next(), 0x6e789e6aa1b965f4ULL);
    EXPECT_EQ(random.next(), 0x06c45d188009454fULL);
}

TEST(Random, BelowStaysInItsRange)
{
    for (std::uint64_t bound : {1ULL, 2ULL, 3ULL, 7ULL, (1ULL << 63) + 1, ~0ULL}) {
        Random random(bound);
        for (int i = 0; i < 1000; ++i)
            ASSERT_LT(random.below(bound), bound) << "bound " << bound;
    }
}

TEST(Random, BelowIsNotBiasedTowardSmallValues)
{
    // With bound = 3/4 of 2^64, a plain remainder would give the lowest
    // third of the range twice as often as the rest (half of all draws).
    const std::uint64_t bound = (1ULL << 63) + (1ULL << 62);
    Random random(11);
    constexpr int draws = 30000;
    int low = 0;
    for (int i = 0; i < draws; ++i)
        low += random.below(bound) < (1ULL << 62) ? 1 : 0;
    EXPECT_NEAR(low, draws / 3, draws / 30);
}

TEST(Random, BelowGivesEveryValueAlike)
{
    Random random(5);
    std::array<int, 6> counts {};
    for (int i = 0; i < 60000; ++i)
        ++counts[random.below(counts.size())];
    for (int count : counts)
        EXPECT_NEAR(count, 10000, 500);
}

TEST(Random, ShuffleIsAPermutation)
{
    std::array<int, 50> items {};
    std::iota(items.begin(), items.end(), 0);
    Random random(3);
    shuffle(items.data(), items.size(), random);
    EXPECT_FALSE(std::is_sorted(items.begin(), items.end()));
    std::sort(items.begin(), items.end());
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(items[static_cast<std::size_t>(i)], i);
}

} // namespace
