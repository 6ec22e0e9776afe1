// The maze file loader: what a file reads as, and what it reports.
#include "maze/maze.h"

#include <gtest/gtest.h>

namespace {

TEST(MazeLoad, ExampleFileLoads)
{
    Maze m;
    EXPECT_TRUE(m.load(MAZE_EXAMPLES "/corridors.maze").empty());
    EXPECT_EQ(m.rows, 5);
    EXPECT_EQ(m.cols, 6);
}

} // namespace
