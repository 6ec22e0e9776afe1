// Counting loops: a side a token can cross in either direction links two
// cells, and loops = links - cells + connected parts.
#include "maze/grid.h"
#include "tools/mazetool/analysis/survey.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

TEST(Survey, CountsLoopsOfAnOpenGrid)
{
    Maze maze;
    ASSERT_TRUE(maze.setSize(3, 3));
    // 12 inner sides, 9 cells, one part: 4 loops. The open border is
    // reported, and is no link.
    const Survey found = survey(maze);
    EXPECT_EQ(found.loops, 4U);
    EXPECT_EQ(found.borderGaps.size(), 12U);
    EXPECT_TRUE(found.disagreements.empty());
}

TEST(Survey, SeparatePartsAddNoLoops)
{
    Maze maze;
    ASSERT_TRUE(maze.setSize(2, 2));
    closeAllSides(maze);
    const Grid grid(maze);
    openPassage(maze, grid, 0, east);
    openPassage(maze, grid, 2, east);
    EXPECT_EQ(survey(maze).loops, 0U);
    // A side open one way only still links its cells.
    maze.cells[0][0].south = 0;
    EXPECT_EQ(survey(maze).loops, 0U);
    maze.cells[0][1].south = 0;
    EXPECT_EQ(survey(maze).loops, 1U);
    EXPECT_EQ(survey(maze).disagreements.size(), 2U);
}

// The parts the oracle counts: a breadth-first search from every cell not
// yet seen, a side linking its cells when either copy is open; and the
// cells of the part that holds `start`.
std::uint64_t partsBySearch(const Maze& maze, CellIndex start, std::uint64_t& startPart)
{
    const Grid grid(maze);
    std::vector<bool> seen(grid.size(), false);
    std::uint64_t parts = 0;
    for (CellIndex first = 0; first < grid.size(); ++first) {
        if (seen[first])
            continue;
        ++parts;
        std::vector<CellIndex> queue { first };
        seen[first] = true;
        bool holdsStart = false;
        std::uint64_t size = 0;
        while (!queue.empty()) {
            const CellIndex cell = queue.back();
            queue.pop_back();
            ++size;
            holdsStart = holdsStart || cell == start;
            for (Side side : allSides) {
                CellIndex other = 0;
                if (!grid.neighbour(cell, side, other) || seen[other])
                    continue;
                if (wallOf(maze.cells[0][cell], side) == 0 || wallOf(maze.cells[0][other], opposite(side)) == 0) {
                    seen[other] = true;
                    queue.push_back(other);
                }
            }
        }
        if (holdsStart)
            startPart = size;
    }
    return parts;
}

std::uint64_t linksOf(const Maze& maze)
{
    const Grid grid(maze);
    std::uint64_t links = 0;
    for (CellIndex cell = 0; cell < grid.size(); ++cell) {
        for (Side side : { east, south }) {
            CellIndex other = 0;
            if (grid.neighbour(cell, side, other)
                && (wallOf(maze.cells[0][cell], side) == 0 || wallOf(maze.cells[0][other], opposite(side)) == 0))
                ++links;
        }
    }
    return links;
}

TEST(Survey, CountsThePartsAsASearchWould)
{
    // Walls drawn alone in each copy, from mostly walls (many parts) to
    // mostly open (few), on shapes that reach both edge cases of a row.
    std::uint64_t bits = 88172645463325252ULL;
    auto next = [&bits] {
        bits ^= bits << 13U;
        bits ^= bits >> 7U;
        bits ^= bits << 17U;
        return bits;
    };
    for (const auto& [rows, cols] : { std::pair { 1, 1 }, { 1, 37 }, { 41, 1 }, { 2, 2 }, { 17, 23 }, { 64, 64 } }) {
        for (const unsigned wallsIn16 : { 2U, 8U, 13U, 15U }) {
            Maze maze;
            ASSERT_TRUE(maze.setSize(rows, cols));
            const Grid grid(maze);
            for (CellIndex cell = 0; cell < grid.size(); ++cell) {
                for (Side side : allSides)
                    wallOf(maze.cells[0][cell], side) = (next() & 15U) < wallsIn16 ? 1 : 0;
            }
            SCOPED_TRACE(::testing::Message() << rows << " x " << cols << ", walls " << wallsIn16 << "/16");
            const auto start = static_cast<CellIndex>(next() % grid.size());
            std::uint64_t startPart = 0;
            const std::uint64_t parts = partsBySearch(maze, start, startPart);
            const Survey found = survey(maze);
            EXPECT_EQ(found.parts, parts);
            EXPECT_EQ(found.loops + grid.size(), linksOf(maze) + parts);
            std::uint64_t counted = 0;
            EXPECT_EQ(countParts(maze, start, counted), parts);
            EXPECT_EQ(counted, startPart);
        }
    }
}

} // namespace
