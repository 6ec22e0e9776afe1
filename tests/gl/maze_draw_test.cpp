// The walls a maze draws: exact segments, in emission order, in white.
#include "app/app.h"
#include "gl/gl_test_support.h"
#include "support/maze_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Loads `text`, which must load without a problem.
void loadCleanly(Maze& m, const std::string& text)
{
    const MazeFile file(text);
    const auto problems = m.load(file.path());
    ASSERT_TRUE(problems.empty()) << describe(problems.front(), file.path());
}

void expectSegments(const std::vector<Segment>& lines, const std::vector<Segment>& expected)
{
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i));
        EXPECT_NEAR(lines[i].x1, expected[i].x1, 1e-3);
        EXPECT_NEAR(lines[i].y1, expected[i].y1, 1e-3);
        EXPECT_NEAR(lines[i].x2, expected[i].x2, 1e-3);
        EXPECT_NEAR(lines[i].y2, expected[i].y2, 1e-3);
    }
}

// The left cell's east flag (third character of the first word) is not what
// draws the shared side: the right cell's west flag is, so both files show the
// same six lines and nothing between the two cells.
TEST(MazeDraw, OneByTwoMazeEmitsItsSixWallsInOrder)
{
    const std::vector<Segment> expected = {
        { 0, 0, 1, 0 },
        { 0, 0, 0, 1 },
        { 1, 0, 2, 0 },
        { 0, 1, 1, 1 },
        { 1, 1, 2, 1 },
        { 2, 0, 2, 1 },
    };
    for (const char* text : { "1 2\n0010 1000\n1 1 1 2\n", "1 2\n0000 1000\n1 1 1 2\n" }) {
        SCOPED_TRACE(text);
        Maze m;
        ASSERT_NO_FATAL_FAILURE(loadCleanly(m, text));
        expectSegments(feedbackLines(m.rows, m.cols, [&] { m.draw(); }), expected);
    }
}

// Cells whose shared sides disagree, short words and other open characters:
// only north and west flags, then the bottom row's south and the right
// column's east, make lines. Everything is drawn white, at z = 0.
TEST(MazeDraw, ThreeByThreeMazeDrawsNorthAndWestThenTheBorder)
{
    Maze m;
    ASSERT_NO_FATAL_FAILURE(loadCleanly(m,
        "3 3\n"
        "0000 1011 1000\n" // (0,0) closed, but its east and south are not drawn
        "0101 0010 x0y0\n"
        "0    11   100000\n"
        "1 1 3 3\n"));
    const std::vector<Segment> expected = {
        { 0, 0, 1, 0 }, { 0, 0, 0, 1 }, { 1, 0, 2, 0 }, { 2, 0, 3, 0 }, // row 0
        { 0, 1, 0, 2 }, { 1, 1, 2, 1 }, { 1, 1, 1, 2 }, { 2, 1, 3, 1 }, // row 1
        { 0, 2, 0, 3 }, { 2, 2, 3, 2 }, // row 2
        { 2, 3, 3, 3 }, // south of the bottom row
        { 3, 0, 3, 1 }, { 3, 2, 3, 3 }, // east of the right column
    };
    GlStateGuard guard;
    glColor3f(0.2F, 0.3F, 0.4F); // drawing must set its own colour
    const auto primitives = feedbackPrimitives(m.rows, m.cols, [&] { m.draw(); });
    std::vector<Segment> lines;
    for (const Primitive& p : primitives) {
        ASSERT_EQ(p.kind, Primitive::Kind::line);
        for (const FeedbackVertex& v : p.vertices) {
            EXPECT_FLOAT_EQ(v.red, 1.0F);
            EXPECT_FLOAT_EQ(v.green, 1.0F);
            EXPECT_FLOAT_EQ(v.blue, 1.0F);
            EXPECT_NEAR(v.z, 0.0F, 1e-5);
        }
        lines.push_back({ p.vertices[0].x, p.vertices[0].y, p.vertices[1].x, p.vertices[1].y });
    }
    expectSegments(lines, expected);
}

TEST(MazeDraw, EmptyMazeDrawsNothing)
{
    Maze never;
    Maze unopenable;
    EXPECT_FALSE(unopenable.load("/nonexistent/maze-draw.maze").empty());
    for (const Maze* m : { &never, &unopenable }) {
        EXPECT_TRUE(feedbackPrimitives(m->rows, m->cols, [&] { m->draw(); }).empty());
    }
}

} // namespace
