// Start-up without a window: the usage line, the load messages on stderr,
// and where the two tokens are placed.
#include "app/app.h"
#include "support/maze_file.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

TEST(Startup, UsageLineNamesTheProgram)
{
    struct {
        const char* name;
        const char* line;
    } const cases[] = {
        { "./maze", "Usage: ./maze <mazeFile>\n" },
        { "/usr/local/bin/maze", "Usage: /usr/local/bin/maze <mazeFile>\n" },
        { nullptr, "Usage: maze <mazeFile>\n" }, // argc 0
        { "", "Usage: maze <mazeFile>\n" }, // argc 0 as Linux delivers it
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        printUsage(c.name);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line);
    }
}

TEST(Startup, EveryLoadProblemIsOneLineOnStderr)
{
    const MazeFile file("100000 100000\n");
    const std::string path = file.path();
    testing::internal::CaptureStderr();
    loadMaze(file.path());
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed,
        "maze: " + path + ":1:1: 100000 x 100000 cells exceeds the limit of 16777216 cells; the maze is empty\n"
            + "maze: " + path + ": file ends before the start row\n");

    testing::internal::CaptureStderr();
    loadMaze("/nonexistent/x.maze");
    EXPECT_EQ(
        testing::internal::GetCapturedStderr(), "maze: cannot open '/nonexistent/x.maze': No such file or directory\n");
}

struct Placement {
    float x, y;
};

// Loads `path`, places the tokens in an empty list and returns where the
// player and the goal stand.
void placeFor(const char* path, Placement& player, Placement& goal)
{
    maze.load(path);
    shapes.count = 0;
    placeTokens();
    ASSERT_EQ(shapes.count, 2);
    EXPECT_EQ(shapes.slots[playerIndex].kind, 10); // the cyan sphere
    EXPECT_EQ(shapes.slots[playerIndex].green, 1.0F);
    EXPECT_EQ(shapes.slots[playerIndex].blue, 1.0F);
    EXPECT_EQ(shapes.slots[goalIndex].kind, 12); // the red cube
    EXPECT_EQ(shapes.slots[goalIndex].red, 1.0F);
    for (const int i : { playerIndex, goalIndex })
        EXPECT_EQ(shapes.slots[i].pos.z, 0.0F);
    player = { shapes.slots[playerIndex].pos.x, shapes.slots[playerIndex].pos.y };
    goal = { shapes.slots[goalIndex].pos.x, shapes.slots[goalIndex].pos.y };
    maze.setSize(0, 0);
    shapes.count = 0;
}

// The centre of cell (row, col), counted from 1, is (col - 0.5, row - 0.5).
TEST(Startup, TokensStandInTheMiddleOfTheStartAndGoalCells)
{
    struct {
        const char* text;
        Placement player, goal;
    } const cases[] = {
        { "4 3\n0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000\n2 3 4 1\n", { 2.5F, 1.5F },
            { 0.5F, 3.5F } },
        // Saturated coordinates: the sums are done in double, so nothing
        // wraps; 2147483646.5 and -2147483648.5 then round to the floats 2^31
        // and -2^31.
        { "1 1\n0000\n-99999999999 99999999999 1 1\n", { 2147483648.0F, -2147483648.0F }, { 0.5F, 0.5F } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const MazeFile file(c.text);
        Placement player {};
        Placement goal {};
        placeFor(file.path(), player, goal);
        EXPECT_EQ(player.x, c.player.x);
        EXPECT_EQ(player.y, c.player.y);
        EXPECT_EQ(goal.x, c.goal.x);
        EXPECT_EQ(goal.y, c.goal.y);
    }
}

TEST(Startup, WithAnUnopenableFileBothTokensStandAtMinusAHalf)
{
    Placement player {};
    Placement goal {};
    placeFor("/nonexistent/x.maze", player, goal);
    EXPECT_EQ(player.x, -0.5F);
    EXPECT_EQ(player.y, -0.5F);
    EXPECT_EQ(goal.x, -0.5F);
    EXPECT_EQ(goal.y, -0.5F);
}

} // namespace
