// How far a drag carries the player in a long open corridor, by the width
// of the maze against the window: the figures the manual page and the
// README give for large mazes ("How large a maze the window can take").
// The motion callback runs against the real globals, one pointer event at a
// time, as the GLUT main loop would call it.
#include "app/app.h"
#include "common/gl.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

enum class Reach {
    everyStep, // every event moves the player, to the far end or for all the events
    stalls, // some events move it, then every one is refused, far from the end
    none, // no event moves it at all
};

struct Case {
    int cells; // corridor length, across (or down)
    int windowSide; // pixels across (or down); the other side is 600
    int pixelsPerEvent;
    bool down; // a corridor one column wide dragged downward
    Reach reach;
};

constexpr int events = 400;

// A corridor of `cells` cells, one wide, walled all round; the player in
// the middle of its first cell.
void makeCorridor(int cells, bool down)
{
    ASSERT_TRUE(down ? maze.setSize(cells, 1) : maze.setSize(1, cells));
    for (int i = 0; i < cells; ++i) {
        Cell& cell = down ? maze.cells[i][0] : maze.cells[0][i];
        // 1 is a wall: the long sides and the two ends closed, the rest open.
        const unsigned char first = i == 0 ? 1 : 0;
        const unsigned char last = i == cells - 1 ? 1 : 0;
        cell.west = down ? 1 : first;
        cell.east = down ? 1 : last;
        cell.north = down ? first : 1;
        cell.south = down ? last : 1;
    }
    maze.startRow = maze.startCol = maze.goalRow = maze.goalCol = 1;
    shapes.count = 0;
    placeTokens();
}

// Drags by `pixelsPerEvent` an event for `events` events, or until the
// player is in the corridor's last cell; returns, for each event, whether
// the player moved.
std::vector<bool> drag(const Case& c)
{
    if (c.down)
        reshape(600, c.windowSide);
    else
        reshape(c.windowSide, 600);
    int x = 10;
    int y = 10;
    mouse(GLUT_LEFT_BUTTON, GLUT_DOWN, x, y);
    std::vector<bool> moved;
    for (int i = 0; i < events; ++i) {
        const Vec3 before = shapes.getPosition(playerIndex);
        (c.down ? y : x) += c.pixelsPerEvent;
        motion(x, y);
        const Vec3 after = shapes.getPosition(playerIndex);
        moved.push_back(after.x != before.x || after.y != before.y);
        if ((c.down ? after.y : after.x) >= static_cast<float>(c.cells - 1))
            break;
    }
    return moved;
}

TEST(DragReach, ByMazeWidthWindowSizeAndPointerSpeed)
{
    const Case cases[] = {
        // One pixel an event in the 600-pixel window: exactly a cell a pixel
        // at 597 columns ((597 + 2) / 599), more than a cell past it.
        { 597, 600, 1, false, Reach::everyStep },
        { 600, 600, 1, false, Reach::stalls },
        { 700, 600, 1, false, Reach::stalls },
        { 896, 600, 1, false, Reach::stalls },
        { 897, 600, 1, false, Reach::none },
        { 1300, 600, 1, false, Reach::none },
        // Two pixels an event: at most a cell up to 297 columns; from the
        // middle of a cell, two cells away at once from 448.
        { 297, 600, 2, false, Reach::everyStep },
        { 310, 600, 2, false, Reach::stalls },
        { 447, 600, 2, false, Reach::stalls },
        { 448, 600, 2, false, Reach::none },
        // A larger window brings them back.
        { 900, 1200, 1, false, Reach::everyStep },
        { 448, 1200, 2, false, Reach::everyStep },
        // Rows and the window's height alike.
        { 597, 600, 1, true, Reach::everyStep },
        { 897, 600, 1, true, Reach::none },
        { 900, 1200, 1, true, Reach::everyStep },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cells << (c.down ? " rows, " : " columns, ") << c.windowSide
                                        << " px window, " << c.pixelsPerEvent << " px an event");
        makeCorridor(c.cells, c.down);
        const std::vector<bool> moved = drag(c);
        int taken = 0;
        for (const bool m : moved)
            taken += m ? 1 : 0;
        switch (c.reach) {
        case Reach::everyStep:
            EXPECT_EQ(taken, static_cast<int>(moved.size()));
            break;
        case Reach::stalls: {
            EXPECT_GT(taken, 0);
            EXPECT_EQ(moved.size(), static_cast<size_t>(events)); // never reached the far end
            if (moved.size() < 50)
                break;
            bool refusedSince = true; // the last 50 events all refused
            for (size_t i = moved.size() - 50; i < moved.size(); ++i)
                refusedSince = refusedSince && !moved[i];
            EXPECT_TRUE(refusedSince);
            break;
        }
        case Reach::none:
            EXPECT_EQ(taken, 0);
            break;
        }
    }
    maze.setSize(0, 0);
    shapes.count = 0;
}

} // namespace
