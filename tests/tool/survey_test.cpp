// Counting loops: a side a token can cross in either direction links two
// cells, and loops = links - cells + connected parts.
#include "maze/grid.h"
#include "tools/mazetool/analysis/survey.h"

#include <gtest/gtest.h>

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

} // namespace
