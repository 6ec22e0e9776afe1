// The mouse, motion and idle callbacks, called directly against the
// program's globals (they request redisplays, so they need the GLUT window
// of this binary). The maze is one row of two cells: the left one closed on
// the west, north and south, the right one on the north, east and south.
#include "app/app.h"
#include "common/gl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int cols = 2;
constexpr int rows = 1;

// In a 600 x 600 window the view spans cols + 2 = 4 units across 599 pixel
// steps and rows + 2 = 3 down: a pixel moves the player 4 / 599 units across
// or 3 / 599 down. The expected positions below are worked out from that.

class Input : public ::testing::Test {
protected:
    void SetUp() override { reset(); }

    // The state of a run that has just started on the maze above, in a
    // 600 x 600 window, with no press yet.
    static void reset()
    {
        ASSERT_TRUE(maze.setSize(rows, cols));
        Cell& left = maze.cells[0][0];
        Cell& right = maze.cells[0][1];
        left.west = left.north = left.south = 1;
        right.north = right.east = right.south = 1;
        maze.startRow = 1;
        maze.startCol = 1;
        maze.goalRow = 1;
        maze.goalCol = 2;
        shapes.count = 0;
        placeTokens(); // player at (0.5, 0.5), goal at (1.5, 0.5), both z = 0
        lastMouseX = 0.0F;
        lastMouseY = 0.0F;
        reshape(600, 600);
    }

    static void expectPlayerAt(float x, float y)
    {
        const Vec3 p = shapes.getPosition(playerIndex);
        EXPECT_NEAR(p.x, x, 1e-6F);
        EXPECT_NEAR(p.y, y, 1e-6F);
        EXPECT_EQ(p.z, 0.0F);
    }

    static void expectAnchorAt(float x, float y)
    {
        EXPECT_EQ(lastMouseX, x);
        EXPECT_EQ(lastMouseY, y);
    }

    static void expectGoalUnmoved()
    {
        const Vec3 g = shapes.getPosition(goalIndex);
        EXPECT_EQ(g.x, 1.5F);
        EXPECT_EQ(g.y, 0.5F);
    }
};

TEST_F(Input, LeftDragMovesThePlayerByThePointerInMazeUnits)
{
    mouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 100, 100);
    expectAnchorAt(100, 100);
    expectPlayerAt(0.5F, 0.5F);

    motion(174, 100); // 74 x 4 / 599 = 0.4941569 units right
    expectPlayerAt(0.9941569F, 0.5F);
    expectAnchorAt(174, 100);

    motion(174, 130); // 30 x 3 / 599 = 0.1502504 units down
    expectPlayerAt(0.9941569F, 0.6502504F);
    expectAnchorAt(174, 130);
    expectGoalUnmoved();
}

TEST_F(Input, RefusedStepIsLostBecauseTheAnchorFollowsThePointer)
{
    mouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 100, 100);
    motion(250, 400); // to about (1.50, 2.00): two rows down and a column over
    expectPlayerAt(0.5F, 0.5F);
    expectAnchorAt(250, 400);

    motion(256, 400); // only these 6 pixels count, not the 156 since the press: 24 / 599
    expectPlayerAt(0.5400668F, 0.5F);
}

TEST_F(Input, ReleasesAndOtherButtonsLeaveTheAnchor)
{
    struct Event {
        int button;
        int state;
    };
    const Event others[] = {
        { GLUT_LEFT_BUTTON, GLUT_UP }, { GLUT_MIDDLE_BUTTON, GLUT_DOWN }, { GLUT_MIDDLE_BUTTON, GLUT_UP },
        { GLUT_RIGHT_BUTTON, GLUT_DOWN }, { GLUT_RIGHT_BUTTON, GLUT_UP },
        { 3, GLUT_DOWN }, // wheel up, as freeglut reports it
        { 4, GLUT_DOWN }, // wheel down
    };
    mouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 10, 20);
    for (const Event& event : others) {
        SCOPED_TRACE(::testing::Message() << "button " << event.button << ", state " << event.state);
        mouse(event.button, event.state, 300, 400);
        expectAnchorAt(10, 20);
        expectPlayerAt(0.5F, 0.5F);
    }
}

TEST_F(Input, DragWithAnotherButtonBeforeAnyLeftPressStartsFromTheOrigin)
{
    mouse(GLUT_RIGHT_BUTTON, GLUT_DOWN, 100, 100);
    motion(30, 40); // measured from (0, 0), not from the press: 120 / 599 both ways
    expectPlayerAt(0.7003339F, 0.7003339F);
    expectAnchorAt(30, 40);
}

TEST_F(Input, DraggingIntoAWallStopsAtItsNearSideAndDraggingBackLeavesAtOnce)
{
    mouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 0, 300);
    std::vector<float> xs;
    for (int x = 6; x <= 600; x += 6) { // 0.04 units a step, to about x = 4.5 without walls
        motion(x, 300);
        xs.push_back(shapes.getPosition(playerIndex).x);
    }
    // Into the right cell, then held at its east wall: each step alternates
    // between a quarter cell off the wall and the proposal nearer to it.
    EXPECT_GT(xs.back(), 1.5F);
    for (const float x : xs)
        EXPECT_LT(x, 2.0F);
    const auto pinned = static_cast<std::size_t>(std::count(xs.begin(), xs.end(), 1.75F));
    EXPECT_GE(pinned, xs.size() / 3);

    const float atWall = xs.back();
    motion(594, 300); // 6 pixels back (24 / 599 = 0.0400668 units), while the pointer is far past the wall
    EXPECT_LT(shapes.getPosition(playerIndex).x, atWall);
    EXPECT_GE(shapes.getPosition(playerIndex).x, atWall - 0.0400668F - 1e-6F);
    expectGoalUnmoved();
}

// A window 1 pixel across gives a zero divisor, and a motion before the
// first reshape has no window size at all: no step, but the anchor moves.
// Two pixels is the smallest size that scales a movement.
TEST_F(Input, WindowsWithoutAScaleMakeNoStep)
{
    struct Window {
        const char* what;
        int width;
        int height;
        bool reshaped;
        int x; // the pointer after a left press at (100, 100)
        int y;
        float expectedX;
        float expectedY;
    };
    const Window windows[] = {
        { "1 pixel wide, pointer still", 1, 600, true, 100, 100, 0.5F, 0.5F },
        { "1 pixel wide", 1, 600, true, 130, 90, 0.5F, 0.5F }, { "1 pixel high", 600, 1, true, 130, 90, 0.5F, 0.5F },
        { "1 x 1", 1, 1, true, 130, 90, 0.5F, 0.5F }, { "before the first reshape", 0, 0, false, 130, 90, 0.5F, 0.5F },
        { "2 pixels wide", 2, 600, true, 100, 110, 0.5F, 0.5500835F }, // 10 x 3 / 599 down
        { "2 pixels high", 600, 2, true, 110, 100, 0.5667780F, 0.5F }, // 10 x 4 / 599 across
    };
    for (const Window& window : windows) {
        SCOPED_TRACE(window.what);
        reset();
        if (window.reshaped) {
            reshape(window.width, window.height);
        } else {
            windowWidth = 0;
            windowHeight = 0;
        }
        mouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 100, 100);
        motion(window.x, window.y);
        expectPlayerAt(window.expectedX, window.expectedY);
        expectAnchorAt(static_cast<float>(window.x), static_cast<float>(window.y));
    }
}

TEST_F(Input, IdleTurnsBothTokensOneStepAndMovesNeither)
{
    struct Spin {
        float playerZ;
        float goalZ;
        float playerAfter;
        float goalAfter;
    };
    // Rounded to a float each time: from 65536 a step is 0.046875, and from
    // 2^20 on the sum rounds back and the tokens stop.
    const Spin spins[] = {
        { 0.0F, 65536.0F, 0.05F, 65536.046875F },
        { 1048576.0F, 0.05F, 1048576.0F, 0.1F },
    };
    for (const Spin& spin : spins) {
        SCOPED_TRACE(spin.playerZ);
        shapes.setPosition(Vec3(0.5F, 0.5F, spin.playerZ), playerIndex);
        shapes.setPosition(Vec3(1.5F, 0.5F, spin.goalZ), goalIndex);
        idle();
        const Vec3 p = shapes.getPosition(playerIndex);
        const Vec3 g = shapes.getPosition(goalIndex);
        EXPECT_EQ(p.z, spin.playerAfter);
        EXPECT_EQ(g.z, spin.goalAfter);
        EXPECT_EQ(p.x, 0.5F);
        EXPECT_EQ(p.y, 0.5F);
        expectGoalUnmoved();
    }
}

} // namespace
