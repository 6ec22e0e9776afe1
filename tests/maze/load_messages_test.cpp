// What the loader says about a file it could not read as written: one line
// per problem, naming the file, and the line and column where there is one.
#include "maze/maze.h"
#include "support/maze_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

struct MessageCase {
    const char* text;
    const char* message; // for a file named x.maze
};

const MessageCase messageCases[] = {
    { "", "x.maze: file ends before the row count" },
    { "3", "x.maze: file ends before the column count" },
    { "2 2\n0010 1000\n", "x.maze: file ends before the grid is complete (2 of 4 cells)" },
    { "1 1\n0000\n", "x.maze: file ends before the start row" },
    { "1 1\n0000\n1 1 1", "x.maze: file ends before the goal column" },
    { "1 2\n0010 1000\n1 0xg 1 2\n", "x.maze:3:3: malformed integer for the start column" },
    { "1 2\r\n0010 1000\r\n1 0xg 1 2\r\n", "x.maze:3:3: malformed integer for the start column" },
    { "  +\n", "x.maze:1:3: malformed integer for the row count" },
    { "100000 100000\n1 1 1 1\n",
        "x.maze:1:1: 100000 x 100000 cells exceeds the limit of 16777216 cells; the maze is empty" },
    { "\n 0 5\n1 1 1 1\n", "x.maze:2:2: grid size 0 x 5 has no cells; the maze is empty" },
    { "1 1\n0000\n0 3 1 1\n", "x.maze:3:1: start cell (0, 3) is outside the 1 x 1 grid" },
    { "1 1\n0000\n1 1 2 1\n", "x.maze:3:5: goal cell (2, 1) is outside the 1 x 1 grid" },
};

TEST(MazeLoad, Messages)
{
    for (const MessageCase& c : messageCases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        Maze m;
        const auto problems = loadText(m, c.text);
        ASSERT_EQ(problems.size(), 1U);
        EXPECT_EQ(describe(problems[0], "x.maze"), c.message);
    }
}

TEST(MazeLoad, MessagesForAFileThatCannotBeOpened)
{
    const std::string directory = std::filesystem::temp_directory_path();
    struct {
        std::string path;
        std::string message;
    } const cases[] = {
        { "/nonexistent/x.maze", "cannot open '/nonexistent/x.maze': No such file or directory" },
        { directory, "cannot open '" + directory + "': Is a directory" },
    };
    for (const auto& c : cases) {
        Maze m;
        const auto problems = m.load(c.path.c_str());
        ASSERT_EQ(problems.size(), 1U);
        EXPECT_EQ(describe(problems[0], c.path), c.message);
    }
}

// Reading this process's memory from address 0 fails on the first read
// (EIO): the loader says so, in place of a file that ends before its size.
TEST(MazeLoad, MessageForAFileThatFailsToRead)
{
    Maze m;
    const auto problems = m.load("/proc/self/mem");
    ASSERT_EQ(problems.size(), 1U);
    EXPECT_EQ(problems[0].kind, LoadProblem::Kind::readError);
    EXPECT_EQ(describe(problems[0], "x.maze"), "x.maze: read error before the row count: Input/output error");
}

} // namespace
