// The uniform samplers of the algorithm table tested as such: over the 192
// perfect mazes of a 3 x 3 grid, a row marked uniform makes each equally
// often, by a chi-square test over a fixed run of seeds (so it cannot
// flake), and a row not so marked fails the same test, which shows that it
// can fail.
#include "carved_maze.h"

#include <gtest/gtest.h>

#include <bitset>
#include <map>

namespace {

// A 3 x 3 maze as its 12 inner sides: bit 2 * row + col for the east side
// of (row, col), col < 2; bit 6 + 3 * row + col for the south side of
// (row, col), row < 2.
unsigned insideSides(const CarvedMaze& maze)
{
    unsigned mask = 0;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            if (c < 2 && maze.eastOpen(r, c))
                mask |= 1U << (2 * r + c);
            if (r < 2 && maze.southOpen(r, c))
                mask |= 1U << (6 + 3 * r + c);
        }
    }
    return mask;
}

// Whether the sides of `mask` join the 9 cells into one tree.
bool isSpanningTree(unsigned mask)
{
    if (std::bitset<12>(mask).count() != 8)
        return false;
    unsigned reached = 1; // cell 0
    for (int round = 0; round < 9; ++round) {
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                const int cell = 3 * r + c;
                auto join = [&](int bit, int other) {
                    if ((mask & (1U << bit)) != 0 && ((reached >> cell | reached >> other) & 1U) != 0)
                        reached |= 1U << cell | 1U << other;
                };
                if (c < 2)
                    join(2 * r + c, cell + 1);
                if (r < 2)
                    join(6 + 3 * r + c, cell + 3);
            }
        }
    }
    return reached == 0x1ff;
}

// 50 mazes expected of each of the 192: the chi-square distribution holds
// (it wants every expected count at least 5), and a mild bias adds to the
// statistic in proportion to the seeds, so it stands out.
constexpr int trees = 192;
constexpr int seeds = trees * 50;
// Chi-square with 191 degrees of freedom exceeds 299 with probability
// 9.4e-7: a uniform sampler would fail on this run of seeds about once in a
// million such runs. On these seeds wilson gives 159 and aldous-broder 203;
// the mildest bias in the table, kruskal's, gives 492 and the others 1960
// (growing-tree, mixed) to over 100000 (binary-tree).
constexpr double threshold = 299;

double chiSquare(const Carving& carving, std::string& problem)
{
    std::map<unsigned, int> counts;
    for (unsigned mask = 0; mask < 4096; ++mask) {
        if (isSpanningTree(mask))
            counts[mask] = 0;
    }
    EXPECT_EQ(counts.size(), static_cast<std::size_t>(trees));
    for (int seed = 0; seed < seeds; ++seed) {
        const unsigned mask = insideSides(CarvedMaze(carving, 3, 3, static_cast<std::uint64_t>(seed)));
        const auto found = counts.find(mask);
        if (found == counts.end()) {
            problem = "seed " + std::to_string(seed) + " made no perfect maze";
            return 0;
        }
        ++found->second;
    }
    const double expected = static_cast<double>(seeds) / trees;
    double sum = 0;
    for (const auto& [mask, count] : counts)
        sum += (count - expected) * (count - expected) / expected;
    return sum;
}

class CarvingUniformity : public testing::TestWithParam<Carving> {};

TEST_P(CarvingUniformity, IsUniformExactlyWhenMarkedSo)
{
    std::string problem;
    const double statistic = chiSquare(GetParam(), problem);
    ASSERT_EQ(problem, "");
    if (GetParam().algorithm->uniform)
        EXPECT_LT(statistic, threshold);
    else
        EXPECT_GT(statistic, threshold);
    RecordProperty("chi_square", std::to_string(statistic));
}

INSTANTIATE_TEST_SUITE_P(Table, CarvingUniformity, testing::ValuesIn(everyCarving()), carvingName);

} // namespace
