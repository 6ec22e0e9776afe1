// GridAxis: where the grid's vertices fall in the window, which of them a
// run of walls may cross, which grid lines lie clear of pixel edges, and
// which lines provably light nothing. The grids here are chosen so that the
// vertices fall on simple fractions of a pixel: 40 units across 12 pixels
// put vertex i at 0.3 (i + 1) pixels.
#include "app/line_pixels.h"

#include <gtest/gtest.h>

namespace {

// 38 cells and the margin of one unit either side: 40 units in 12 pixels.
const GridAxis columns = GridAxis::columns(38, 12);
const GridAxis rows = GridAxis::rows(38, 12);

TEST(GridAxis, AVertexNearAPixelCentreStopsEveryRunInItsPixel)
{
    struct Case {
        int vertex;
        bool joinable;
        const char* why;
    } const cases[] = {
        { 0, true, "0.3: pixel 0 holds 0.3, 0.6 and 0.9, none near its centre 0.5" },
        { 1, true, "0.6" },
        { 2, true, "0.9" },
        { 4, false, "1.5: the centre of pixel 1" },
        { 3, false, "1.2: in pixel 1, with 1.5" },
        { 5, false, "1.8: in pixel 1, with 1.5" },
        { 6, true, "2.1: pixel 2 holds 2.1, 2.4 and 2.7" },
        { 14, false, "4.5: the centre of pixel 4" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(columns.joinable(c.vertex), c.joinable);
    }
    // Rows count from the top edge down: vertex i at 0.3 (39 - i) pixels from
    // the bottom, so vertex 34 is at 1.5 and vertex 37 at 0.6.
    EXPECT_FALSE(rows.joinable(34));
    EXPECT_FALSE(rows.joinable(35));
    EXPECT_TRUE(rows.joinable(37));
}

TEST(GridAxis, ALineOnAPixelEdgeIsNotClearOfIt)
{
    // Vertex 9 at 3.0 and vertex 19 at 6.0 lie on edges; 3.3 and 0.3 do not.
    EXPECT_FALSE(columns.clearOfEdges(9));
    EXPECT_FALSE(columns.clearOfEdges(19));
    EXPECT_TRUE(columns.clearOfEdges(10));
    EXPECT_TRUE(columns.clearOfEdges(0));
    EXPECT_FALSE(rows.clearOfEdges(29)); // 3.0 from the bottom
    EXPECT_TRUE(rows.clearOfEdges(30)); // 2.7
}

TEST(GridAxis, TheHalfChordIsHowFarALineLiesFromAPixelEdge)
{
    EXPECT_NEAR(columns.halfChord(0), 0.3, 1e-12); // 0.3: 0.2 from the centre line
    EXPECT_NEAR(columns.halfChord(1), 0.4, 1e-12); // 0.6
    EXPECT_NEAR(columns.halfChord(4), 0.5, 1e-12); // 1.5: on the centre line
    EXPECT_NEAR(columns.halfChord(9), 0.0, 1e-12); // 3.0: on an edge
}

// A line running right lights pixel k where it passes k + 1/2 + h; one
// running down (towards smaller y) where it passes k + 1/2 - h.
TEST(GridAxis, ALineIsDarkOnlyWhenNoExitPointLiesNearItsSpan)
{
    struct Case {
        const GridAxis* axis;
        int from;
        int to;
        double halfChord;
        bool dark;
        const char* why;
    } const cases[] = {
        { &columns, 0, 1, 0.25, true, "0.3 to 0.6; exits at 0.75, 1.75" },
        { &columns, 1, 2, 0.25, false, "0.6 to 0.9 passes 0.75" },
        { &columns, 0, 2, 0.25, false, "the two joined pass it too" },
        { &columns, 0, 1, 0.104, false, "the exit at 0.604 lies within the margin of the end" },
        { &columns, 2, 3, 0.396, false, "0.9 to 1.2: the exit at 0.896 lies within the margin of the start" },
        { &columns, 2, 3, 0.3, true, "0.9 to 1.2 lies between the exits at 0.8 and 1.8" },
        { &columns, 5, 6, 0.25, true, "1.8 to 2.1 lies between the exits at 1.75 and 2.75" },
        { &columns, 3, 4, 0.45, false, "1.2 to 1.5 ends on a pixel centre: no saying" },
        { &rows, 0, 1, 0.25, true, "11.7 down to 11.4; exits at 11.25, 12.25" },
        { &rows, 0, 1, 0.05, false, "11.7 down to 11.4 passes 11.45" },
        { &rows, 0, 1, 0.1, false, "the exit at 11.4 is the end" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.axis->dark(c.from, c.to, c.halfChord), c.dark);
    }
}

} // namespace
