// Maze::load leaves each start and goal field as it was unless the file
// gives it a value, so a caller may set defaults before loading. A
// malformed integer still reads as 0, like every integer of the file.
#include "maze/maze.h"
#include "support/maze_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

struct Coordinates {
    int startRow;
    int startCol;
    int goalRow;
    int goalCol;
};

constexpr Coordinates preset { 3, 4, 5, 6 }; // none of them is a value in the files below

struct KeepCase {
    const char* why;
    const char* text; // the file's text; nullptr to load `path` instead
    const char* path;
    Coordinates expected;
};

void expectCoordinates(const Maze& m, const Coordinates& expected)
{
    EXPECT_EQ(m.startRow, expected.startRow);
    EXPECT_EQ(m.startCol, expected.startCol);
    EXPECT_EQ(m.goalRow, expected.goalRow);
    EXPECT_EQ(m.goalCol, expected.goalCol);
}

TEST(MazeLoadKeepsCoordinates, EachFieldNotReadKeepsItsValue)
{
    const std::string directory = std::filesystem::temp_directory_path();
    const KeepCase cases[] = {
        { "a whole file replaces all four", "1 2\n0010 1000\n1 1 1 2\n", nullptr, { 1, 1, 1, 2 } },
        { "malformed row count", "x 2\n0010 1000\n1 1 1 2\n", nullptr, preset },
        { "malformed column count", "1 -\n0010 1000\n1 1 1 2\n", nullptr, preset },
        { "malformed start row", "1 2\n0010 1000\nx 1 1 2\n", nullptr, { 0, 4, 5, 6 } },
        { "malformed start column", "1 2\n0010 1000\n1 + 1 2\n", nullptr, { 1, 0, 5, 6 } },
        { "malformed goal row", "1 2\n0010 1000\n1 1 0x 2\n", nullptr, { 1, 1, 0, 6 } },
        { "malformed goal column", "1 2\n0010 1000\n1 1 1 g\n", nullptr, { 1, 1, 1, 0 } },
        { "ends in the grid", "2 2\n0010 1000\n", nullptr, preset },
        { "ends before the start row", "1 2\n0010 1000\n", nullptr, preset },
        { "ends before the start column", "1 2\n0010 1000\n1", nullptr, { 1, 4, 5, 6 } },
        { "ends before the goal row", "1 2\n0010 1000\n1 1", nullptr, { 1, 1, 5, 6 } },
        { "ends before the goal column", "1 2\n0010 1000\n1 1 1", nullptr, { 1, 1, 1, 6 } },
        { "a missing file", nullptr, "/nonexistent/x.maze", preset },
        { "a directory", nullptr, directory.c_str(), preset },
    };
    for (const KeepCase& c : cases) {
        SCOPED_TRACE(c.why);
        Maze m;
        m.startRow = preset.startRow;
        m.startCol = preset.startCol;
        m.goalRow = preset.goalRow;
        m.goalCol = preset.goalCol;
        if (c.text != nullptr)
            loadText(m, c.text);
        else
            m.load(c.path);
        expectCoordinates(m, c.expected);
    }
}

// The same holds for a maze that was loaded before: a second file that ends
// before its coordinates keeps those of the first.
TEST(MazeLoadKeepsCoordinates, ASecondLoadKeepsTheFirstFilesCoordinates)
{
    Maze m;
    ASSERT_TRUE(loadText(m, "1 2\n0010 1000\n1 1 1 2\n").empty());
    EXPECT_FALSE(loadText(m, "2 2\n0000 0000 0000 0000\n2").empty());
    EXPECT_EQ(m.rows, 2);
    expectCoordinates(m, { 2, 1, 1, 2 });
}

} // namespace
