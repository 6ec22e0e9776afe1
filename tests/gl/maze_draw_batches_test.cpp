// The walls of large and odd-shaped grids: drawing hands GL its lines in
// batches, and what comes out must be exactly the segments of the drawing
// rule (each cell's north then west side, row by row, then the bottom row's
// south sides and the right column's east sides), across batch boundaries,
// for coordinates too large for short vertices, and after the grid changed.
#include "app/app.h"
#include "gl/gl_test_support.h"
#include "maze/drawn_sides.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Walls drawn from the same fixed sequence every run; about half are set.
void fillWalls(Maze& m, std::uint32_t seed)
{
    std::uint32_t state = seed;
    for (int r = 0; r < m.rows; ++r) {
        for (int c = 0; c < m.cols; ++c) {
            state = state * 1664525U + 1013904223U;
            const std::uint32_t bits = state >> 24U;
            m.cells[r][c] = Cell { static_cast<unsigned char>(bits & 1U), static_cast<unsigned char>((bits >> 1U) & 1U),
                static_cast<unsigned char>((bits >> 2U) & 1U), static_cast<unsigned char>((bits >> 3U) & 1U) };
        }
    }
}

// The drawing rule, one glVertex2f at a time: what the batches must add up
// to. Which sides the rule draws, and in which order, is pinned by the
// segments of maze_draw_test.cpp.
void drawByRule(const Maze& m)
{
    glColor3f(1.0F, 1.0F, 1.0F);
    glBegin(GL_LINES);
    forEachDrawnSide(m, [](const DrawnSide& side) {
        if (side.wall) {
            glVertex2f(static_cast<float>(side.x), static_cast<float>(side.y));
            glVertex2f(static_cast<float>(side.endX()), static_cast<float>(side.endY()));
        }
    });
    glEnd();
}

// Feedback results of both go through the same arithmetic, so the same
// vertices compare exactly equal. Drawing with a flush after every batch
// (as the wall cache does) must emit the very same lines.
void expectSameLines(const Maze& m)
{
    const auto expected = feedbackLines(m.rows, m.cols, [&] { drawByRule(m); });
    for (const bool flushing : { false, true }) {
        SCOPED_TRACE(flushing ? "drawFlushingEachBatch" : "draw");
        const auto drawn = feedbackLines(m.rows, m.cols, [&] { flushing ? m.drawFlushingEachBatch() : m.draw(); });
        ASSERT_EQ(drawn.size(), expected.size());
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const bool same = drawn[i].x1 == expected[i].x1 && drawn[i].y1 == expected[i].y1
                && drawn[i].x2 == expected[i].x2 && drawn[i].y2 == expected[i].y2;
            ASSERT_TRUE(same) << "line " << i << " of " << drawn.size();
        }
    }
}

struct GridCase {
    int rows;
    int cols;
    const char* why;
};

TEST(MazeDrawBatches, MatchTheDrawingRuleLineForLine)
{
    const GridCase cases[] = {
        { 1, 1, "one cell: the four border walls only" },
        { 3, 7, "fewer lines than one batch" },
        { 181, 181, "several batches, ending part way into one" },
        { 1, 40000, "columns beyond the range of short vertices" },
        { 40000, 1, "rows beyond the range of short vertices" },
    };
    for (const GridCase& grid : cases) {
        SCOPED_TRACE(std::to_string(grid.rows) + " x " + std::to_string(grid.cols) + ": " + grid.why);
        Maze m;
        ASSERT_TRUE(m.setSize(grid.rows, grid.cols));
        fillWalls(m, 7U + static_cast<std::uint32_t>(grid.cols));
        expectSameLines(m);
    }
}

TEST(MazeDrawBatches, AllWallsSetFillEveryBatchToTheBrim)
{
    // 128 x 128 cells with every wall give 2 x 128 x 128 + 2 x 128 lines:
    // exactly two full batches of 16384 lines and then the border.
    Maze m;
    ASSERT_TRUE(m.setSize(128, 128));
    for (int r = 0; r < m.rows; ++r)
        for (int c = 0; c < m.cols; ++c)
            m.cells[r][c] = Cell { 1, 1, 1, 1 };
    expectSameLines(m);
}

TEST(MazeDrawBatches, FollowTheGridWhenItChangesBetweenFrames)
{
    Maze m;
    ASSERT_TRUE(m.setSize(50, 60));
    fillWalls(m, 1U);
    expectSameLines(m);

    m.cells[0][0].north = static_cast<unsigned char>(m.cells[0][0].north == 0 ? 1 : 0);
    m.cells[49][59].east = static_cast<unsigned char>(m.cells[49][59].east == 0 ? 1 : 0);
    m.cells[25][30].west = static_cast<unsigned char>(m.cells[25][30].west == 0 ? 1 : 0);
    expectSameLines(m);

    ASSERT_TRUE(m.setSize(60, 50));
    fillWalls(m, 2U);
    expectSameLines(m);
}

// The frame's walls as the viewer shows them: its lighting state, its
// projection, a 600 x 600 window, read back before the swap. The GL state
// is put back afterwards for the tests that follow.
std::vector<unsigned char> picture(const Maze& m, void (*draw)(const Maze&))
{
    constexpr int size = 600;
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    initGlState();
    glViewport(0, 0, size, size);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    gluOrtho2D(-1.0, m.cols + 1.0, m.rows + 1.0, -1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    draw(m);
    std::vector<unsigned char> pixels(static_cast<std::size_t>(size) * size * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size, size, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glPopClientAttrib();
    glPopAttrib();
    return pixels;
}

TEST(MazeDrawBatches, PaintTheSamePixelsAsTheDrawingRule)
{
    Maze m;
    ASSERT_TRUE(m.setSize(181, 181));
    fillWalls(m, 3U);
    const auto drawn = picture(m, [](const Maze& maze) { maze.draw(); });
    const auto expected = picture(m, drawByRule);
    ASSERT_GT(std::count(expected.begin(), expected.end(), 255), 1000) << "the walls should light many pixels";
    EXPECT_TRUE(drawn == expected);
}

} // namespace
