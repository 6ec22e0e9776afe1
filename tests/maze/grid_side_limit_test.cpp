// The longest side a maze may have: past it, a float coordinate cannot hold
// a quarter of a cell, and a wall stopped a token in the cell beyond it
// (found by maze_load_fuzzer on a 6666666 x 1 grid).
#include "maze/maze.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(GridSideLimit, LongerSideLeavesAnEmptyMazeAndSaysWhy)
{
    for (const char* name : { "tall-past-side-limit.maze", "wide-past-side-limit.maze" }) {
        SCOPED_TRACE(name);
        Maze maze;
        const std::string path = std::string(MAZE_FIXTURES "/") + name;
        const std::vector<LoadProblem> problems = maze.load(path.c_str());
        EXPECT_EQ(maze.rows, 0);
        EXPECT_EQ(maze.cols, 0);
        ASSERT_EQ(problems.size(), 1U);
        EXPECT_EQ(problems[0].kind, LoadProblem::Kind::gridTooLarge);
        EXPECT_NE(
            describe(problems[0], path).find("has a side longer than the limit of 4194304 cells"), std::string::npos)
            << describe(problems[0], path);
    }
}

TEST(GridSideLimit, WallsHoldInTheFarthestCellOfTheLongestSide)
{
    // One closed cell word, repeated for every cell after it.
    Maze maze;
    maze.load(MAZE_FIXTURES "/tall-at-side-limit.maze");
    ASSERT_EQ(maze.rows, Maze::maxSide);
    const float lastRow = Maze::maxSide - 1.0F;

    // Through the south wall of the last cell: stopped 0.25 above it.
    const Vec3 south = maze.move(Vec3(0.5F, lastRow + 0.5F, 0.0F), Vec3(0.5F, lastRow + 1.0F, 0.0F));
    EXPECT_EQ(south.y, lastRow + 0.75F);
    // Through its north wall: stopped 0.25 below it.
    const Vec3 north = maze.move(Vec3(0.5F, lastRow + 0.5F, 0.0F), Vec3(0.5F, lastRow - 0.5F, 0.0F));
    EXPECT_EQ(north.y, lastRow + 0.25F);
}

} // namespace
