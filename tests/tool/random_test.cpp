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

// Random::below as the tool gives it today, recorded from it: every maze
// already made from a seed depends on these exact numbers, so a row that
// changes is a change every user of a seed sees. Each row is a seed, a
// bound, the first eight numbers below it, and how many engine draws they
// took; the bounds just above 2^63 and at 3/4 of 2^64 redraw about half and
// a quarter of their draws, so the rare path is pinned as well.
struct BelowRow {
    std::uint64_t seed;
    std::uint64_t bound;
    std::array<std::uint64_t, 8> numbers;
    int draws;
};

const BelowRow belowRows[] = {
    { 0, 1, { 0, 0, 0, 0, 0, 0, 0, 0 }, 8 },
    { 1, 2, { 1, 1, 0, 1, 1, 0, 1, 1 }, 8 },
    { 2, 3, { 1, 2, 0, 0, 1, 0, 2, 2 }, 8 },
    { 5, 4, { 2, 0, 3, 1, 1, 0, 1, 3 }, 8 },
    { 3, 5, { 3, 1, 4, 2, 1, 0, 2, 0 }, 8 },
    { 4, 6, { 4, 4, 3, 0, 1, 1, 0, 2 }, 8 },
    { 7, 1000, { 487, 804, 346, 203, 674, 305, 798, 182 }, 8 },
    { 6, 1ULL << 24, { 15720448, 5365657, 11153222, 13687440, 5574439, 1518192, 4369300, 7039568 }, 8 },
    { 9, (1ULL << 32) + 1,
        { 264310118, 3347210245, 13196753, 3460813707, 3961639978, 1664579417, 3042508839, 1377704742 }, 8 },
    { 10, (1ULL << 63) - 1,
        { 614480483733483466ULL, 4323310890840936007ULL, 2416021196092754493ULL, 6304636654576177929ULL,
            6572538469624716489ULL, 8281749086408010747ULL, 5301155784763760102ULL, 5250465427564476478ULL },
        8 },
    { 11, (1ULL << 63) + 1,
        { 2546431754547958380ULL, 85113852893490671ULL, 958081316009564173ULL, 5164757140853396969ULL,
            8434284269826868777ULL, 7594532380955806282ULL, 8690760066897819202ULL, 8337157959678449472ULL },
        15 },
    { 12, (3ULL << 62) + 5,
        { 10682531704454680323ULL, 3494980393670059090ULL, 2856276133285358020ULL, 1884624399357247337ULL,
            5425630273831533980ULL, 9692063109681562ULL, 5848207637393850386ULL, 3418586410767417615ULL },
        11 },
    { 13, ~0ULL,
        { 14180207640020093695ULL, 6063221543909367921ULL, 11674071465944544456ULL, 5378838118255245427ULL,
            15063182406006667107ULL, 6445725183182362148ULL, 13390128619908158103ULL, 7257335845043740244ULL },
        8 },
};

TEST(Random, BelowGivesTheRecordedNumbers)
{
    for (const BelowRow& row : belowRows) {
        Random random(row.seed);
        for (std::size_t i = 0; i < row.numbers.size(); ++i)
            ASSERT_EQ(random.below(row.bound), row.numbers[i])
                << "seed " << row.seed << ", bound " << row.bound << ", number " << i;
        // The draw after the row is the next one of a fresh engine: below
        // took exactly `draws` of them.
        Random fresh(row.seed);
        for (int i = 0; i < row.draws; ++i)
            fresh.next();
        EXPECT_EQ(random.next(), fresh.next()) << "seed " << row.seed << ", bound " << row.bound;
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
