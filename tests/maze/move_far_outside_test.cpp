// Steps far outside the grid, where coordinates no longer fit a 32-bit or
// even a 50-bit cell index: there are no walls out there, but a step still
// goes at most one cell, and cells that far apart are not the same cell.
#include "maze/maze.h"

#include <gtest/gtest.h>

namespace {

struct FarStep {
    float fromX;
    float fromY;
    float toX;
    float toY;
    bool taken; // false: refused, `from` comes back
};

const FarStep farSteps[] = {
    // About 3.5e15 cells apart, both beyond 1e15: found by maze_move_fuzzer.
    { 1.89327785e16F, 1.53652219e16F, 1.53652219e16F, 1.53652219e16F, false },
    { -2e15F, 0.5F, -3e15F, 0.5F, false },
    { 0.5F, 3e38F, 0.5F, -3e38F, false },
    // Adjacent floats there are many cells apart.
    { 2147483648.0F, 0.5F, 2147483904.0F, 0.5F, false },
    // The same far cell: no walls, the step is taken.
    { 1e16F, 0.5F, 1e16F, 0.75F, true },
    { 0.5F, -3e38F, 0.25F, -3e38F, true },
};

TEST(MoveFarOutside, StepsTakeAtMostOneCell)
{
    Maze maze;
    ASSERT_TRUE(maze.setSize(1, 2));
    for (const FarStep& s : farSteps) {
        SCOPED_TRACE(testing::Message() << "from (" << s.fromX << ", " << s.fromY << ") to (" << s.toX << ", " << s.toY << ")");
        const Vec3 from(s.fromX, s.fromY, 1.0F);
        const Vec3 to(s.toX, s.toY, 2.0F);
        const Vec3 got = maze.move(from, to);
        const Vec3 expected = s.taken ? to : from;
        EXPECT_EQ(got.x, expected.x);
        EXPECT_EQ(got.y, expected.y);
        EXPECT_EQ(got.z, expected.z);
    }
}

} // namespace
