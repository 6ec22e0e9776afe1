// The walls a maze draws: exact segments, in emission order.
#include "app/app.h"
#include "gl/gl_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::string writeMaze(const std::string& text)
{
    char path[] = "/tmp/maze-draw-XXXXXX";
    const int fd = mkstemp(path);
    FILE* file = fdopen(fd, "w");
    std::fputs(text.c_str(), file);
    std::fclose(file);
    return path;
}

TEST(MazeDraw, OneByTwoMazeEmitsItsSixWallsInOrder)
{
    const std::string path = writeMaze("1 2\n0010 1000\n1 1 1 2\n");
    Maze m;
    ASSERT_TRUE(m.load(path.c_str()).empty());
    std::remove(path.c_str());

    const auto lines = feedbackLines(m.rows, m.cols, [&] { m.draw(); });
    const Segment expected[] = {
        { 0, 0, 1, 0 }, { 0, 0, 0, 1 }, { 1, 0, 2, 0 }, { 0, 1, 1, 1 }, { 1, 1, 2, 1 }, { 2, 0, 2, 1 },
    };
    ASSERT_EQ(lines.size(), std::size(expected));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(lines[i].x1, expected[i].x1, 1e-3);
        EXPECT_NEAR(lines[i].y1, expected[i].y1, 1e-3);
        EXPECT_NEAR(lines[i].x2, expected[i].x2, 1e-3);
        EXPECT_NEAR(lines[i].y2, expected[i].y2, 1e-3);
    }
}

} // namespace
