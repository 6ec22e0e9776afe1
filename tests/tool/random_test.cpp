// The random engine and its mapping to ranges: every generated maze rests on
// them, so a change here changes every seed's maze.
#include "tools/mazetool/generators/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <vector>

namespace {

TEST(Random, EngineGivesTheSplitmix64Sequence)
{
    // The published first outputs of splitmix64 seeded with 0.
    Random random(0);
    EXPECT_EQ(random.next(), 0xe220a8397b1dcdafULL);
    EXPECT_EQ(random.next(), 0x6e789e6aa1b965f4ULL);
    EXPECT_EQ(random.next(), 0x06c45d188009454fULL);
}

// The mapping every maze made so far rests on: the remainder of the first
// draw at or above 2^64 mod bound.
std::uint64_t remainderWithRejection(Random& engine, std::uint64_t bound)
{
    const std::uint64_t skip = (0 - bound) % bound;
    std::uint64_t bits = engine.next();
    while (bits < skip)
        bits = engine.next();
    return bits % bound;
}

TEST(Random, BelowIsTheRemainderWithRejection)
{
    // Bounds past 2^63 reject nearly half the draws, so the rare path is
    // taken here as often as the common one.
    for (std::uint64_t bound : { 1ULL, 2ULL, 3ULL, 4ULL, 5ULL, 1000ULL, (1ULL << 32) + 1, (1ULL << 63) - 1,
             (1ULL << 63) + 1, (3ULL << 62) + 5, ~0ULL }) {
        Random random(bound);
        Random reference(bound);
        for (int i = 0; i < 2000; ++i)
            ASSERT_EQ(random.below(bound), remainderWithRejection(reference, bound)) << "bound " << bound;
    }
}

TEST(Random, PickIsBelow)
{
    Random random(17);
    Random reference(17);
    for (int i = 0; i < 4000; ++i) {
        const int count = 1 + i % 4;
        ASSERT_EQ(static_cast<std::uint64_t>(random.pick(count)), reference.below(static_cast<std::uint64_t>(count)));
    }
}

TEST(Random, ShuffleSwapsWithTheDrawsInOrder)
{
    // The shuffle draws ahead of its swaps; the swaps must still be those of
    // Fisher-Yates drawing as it goes, for every length around the lookahead.
    for (std::uint64_t count : { 0ULL, 1ULL, 2ULL, 3ULL, 31ULL, 32ULL, 33ULL, 64ULL, 65ULL, 1000ULL }) {
        std::vector<int> items(count);
        std::iota(items.begin(), items.end(), 0);
        std::vector<int> expected = items;
        Random random(count);
        Random reference(count);
        shuffle(items.data(), count, random);
        for (std::uint64_t i = count; i > 1; --i)
            std::swap(expected[i - 1], expected[reference.below(i)]);
        ASSERT_EQ(items, expected) << "count " << count;
        ASSERT_EQ(random.next(), reference.next()) << "count " << count;
    }
}

TEST(Random, BelowStaysInItsRange)
{
    for (std::uint64_t bound : { 1ULL, 2ULL, 3ULL, 7ULL, (1ULL << 63) + 1, ~0ULL }) {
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
    EXPECT_NEAR(low, draws / 3.0, draws / 30.0);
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
