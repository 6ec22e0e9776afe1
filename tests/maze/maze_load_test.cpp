// The maze file loader: what a file reads as, and the choices made where
// the format leaves it open.
#include "maze/maze.h"
#include "support/maze_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

// A cell's walls as west, north, east, south, the order of a cell word.
std::string walls(const Cell& cell)
{
    std::string text;
    for (const unsigned char flag : { cell.west, cell.north, cell.east, cell.south })
        text += static_cast<char>('0' + flag);
    return text;
}

void expectCoordinates(const Maze& m, int startRow, int startCol, int goalRow, int goalCol)
{
    EXPECT_EQ(m.startRow, startRow);
    EXPECT_EQ(m.startCol, startCol);
    EXPECT_EQ(m.goalRow, goalRow);
    EXPECT_EQ(m.goalCol, goalCol);
}

void expectEmpty(const Maze& m)
{
    EXPECT_EQ(m.rows, 0);
    EXPECT_EQ(m.cols, 0);
    EXPECT_EQ(m.cells, nullptr);
}

void expectOneByTwo(const Maze& m)
{
    ASSERT_EQ(m.rows, 1);
    ASSERT_EQ(m.cols, 2);
    EXPECT_EQ(walls(m.cells[0][0]), "1101"); // west, north, south
    EXPECT_EQ(walls(m.cells[0][1]), "0111"); // north, east, south
    expectCoordinates(m, 1, 1, 1, 2);
}

TEST(MazeLoad, OneByTwoMaze)
{
    Maze m;
    EXPECT_TRUE(loadText(m, "1 2\n0010 1000\n1 1 1 2\n").empty());
    expectOneByTwo(m);
}

// The line layout carries no meaning; six characters separate items; an
// integer item is cut after 15 characters; anything after the goal is ignored.
TEST(MazeLoad, LayoutDoesNotMatter)
{
    const char* const layouts[] = {
        "1 2 0010 1000 1 1 1 2",
        "1\n2\n0010\n1000\n1\n1\n1\n2\n",
        "1 2\r\n0010 1000\r\n1 1 1 2\r\n",
        "\t1\v2\f0010\r1000\n\n 1  1\t\t1 2",
        "0000000000000012 0010 1000 1 1 1 2",
        "1 2\n0010 1000\n1 1 1 2 and then anything: 0xg -",
    };
    for (const char* text : layouts) {
        SCOPED_TRACE(testing::PrintToString(text));
        Maze m;
        EXPECT_TRUE(loadText(m, text).empty());
        expectOneByTwo(m);
    }
}

struct WordCase {
    std::string word;
    const char* walls; // west, north, east, south
};

// '0' is a wall, anything else an open side; characters after the fourth do
// not count, and a short word's missing positions are open sides.
const WordCase wordCases[] = {
    { "0000", "1111" },
    { "1111", "0000" },
    { "2222", "0000" },
    { "1x1y", "0000" },
    { "0000abc", "1111" },
    { "0111", "1000" },
    { "1011", "0100" },
    { "1101", "0010" },
    { "1110", "0001" },
    { "O0o0", "0101" },
    { "0", "1000" },
    { "00", "1100" },
    { "000", "1110" },
    { "x", "0000" },
    { "1110" + std::string(100000, '0'), "0001" },
};

TEST(MazeLoad, WordDecoding)
{
    for (const WordCase& c : wordCases) {
        SCOPED_TRACE(c.word.substr(0, 10));
        Maze m;
        EXPECT_TRUE(loadText(m, "1 1\n" + c.word + "\n1 1 1 1\n").empty());
        ASSERT_EQ(m.rows, 1);
        EXPECT_EQ(walls(m.cells[0][0]), c.walls);
    }
}

// A word shorter than the one before it does not pick up the earlier word's
// remaining characters.
TEST(MazeLoad, AShortWordOpensItsMissingSidesAfterALongerOne)
{
    Maze m;
    EXPECT_TRUE(loadText(m, "1 2\n0000 0\n1 1 1 2\n").empty());
    EXPECT_EQ(walls(m.cells[0][0]), "1111");
    EXPECT_EQ(walls(m.cells[0][1]), "1000");
}

TEST(MazeLoad, TruncatedGridRepeatsTheLastWordAndLeavesTheCoordinates)
{
    Maze m;
    const auto problems = loadText(m, "2 2\n0010 1000\n");
    ASSERT_EQ(m.rows, 2);
    ASSERT_EQ(m.cols, 2);
    EXPECT_EQ(walls(m.cells[0][0]), "1101");
    for (const Cell& cell : { m.cells[0][1], m.cells[1][0], m.cells[1][1] })
        EXPECT_EQ(walls(cell), "0111");
    expectCoordinates(m, 0, 0, 0, 0);
    ASSERT_EQ(problems.size(), 1U);
    EXPECT_EQ(problems[0].kind, LoadProblem::Kind::endsEarly);
}

// The word buffer starts empty, and an empty word is a fully open cell.
TEST(MazeLoad, GridWithNoWordAtAllIsFullyOpen)
{
    Maze m;
    const auto problems = loadText(m, "2 2\n");
    ASSERT_EQ(m.rows, 2);
    ASSERT_EQ(m.cols, 2);
    for (const Cell& cell : { m.cells[0][0], m.cells[0][1], m.cells[1][0], m.cells[1][1] })
        EXPECT_EQ(walls(cell), "0000");
    ASSERT_EQ(problems.size(), 1U);
    EXPECT_EQ(problems[0].kind, LoadProblem::Kind::endsEarly);
}

TEST(MazeLoad, MalformedIntegerReadsZeroAndEndsTheReading)
{
    Maze m;
    const auto problems = loadText(m, "1 2\n0010 1000\n1 0xg 1 2\n");
    expectCoordinates(m, 1, 0, 0, 0);
    ASSERT_EQ(problems.size(), 1U);
    EXPECT_EQ(problems[0].kind, LoadProblem::Kind::malformedInteger);
}

TEST(MazeLoad, MalformedGridSizeGivesAnEmptyMaze)
{
    for (const char* text : { "x 2\n0010 1000\n1 1 1 2\n", "1 -\n0010 1000\n1 1 1 2\n" }) {
        SCOPED_TRACE(text);
        Maze m;
        const auto problems = loadText(m, text);
        expectEmpty(m);
        expectCoordinates(m, 0, 0, 0, 0);
        ASSERT_EQ(problems.size(), 1U);
        EXPECT_EQ(problems[0].kind, LoadProblem::Kind::malformedInteger);
    }
}

TEST(MazeLoad, UnopenableFileLeavesEverythingZero)
{
    const std::string directory = std::filesystem::temp_directory_path();
    for (const char* path : { "/nonexistent/x.maze", directory.c_str() }) {
        SCOPED_TRACE(path);
        Maze m;
        const auto problems = m.load(path);
        expectEmpty(m);
        expectCoordinates(m, 0, 0, 0, 0);
        ASSERT_EQ(problems.size(), 1U);
        EXPECT_EQ(problems[0].kind, LoadProblem::Kind::cannotOpen);
    }
}

// Loading only reads: a missing file in a directory where it could be made
// is not made.
TEST(MazeLoad, AMissingFileStaysMissing)
{
    char directory[] = "/tmp/maze-load-dir-XXXXXX";
    ASSERT_NE(mkdtemp(directory), nullptr) << std::strerror(errno);
    const std::string path = std::string(directory) + "/x.maze";
    Maze m;
    const auto problems = m.load(path.c_str());
    ASSERT_EQ(problems.size(), 1U);
    EXPECT_EQ(problems[0].kind, LoadProblem::Kind::cannotOpen);
    EXPECT_FALSE(std::filesystem::exists(path));
    std::filesystem::remove_all(directory);
}

// `maze <(cat file)`: a pipe has no size and cannot seek.
TEST(MazeLoad, ReadsFromAPipe)
{
    int ends[2] = {};
    ASSERT_EQ(pipe(ends), 0);
    const std::string text = "1 2\n0010 1000\n1 1 1 2\n";
    ASSERT_EQ(write(ends[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    close(ends[1]);
    Maze m;
    EXPECT_TRUE(m.load(("/dev/fd/" + std::to_string(ends[0])).c_str()).empty());
    close(ends[0]);
    expectOneByTwo(m);
}

// A size that cannot be used gives an empty maze, and the start and goal are
// read from the items right after it. The cap is Maze::maxCells = 4096 x 4096;
// products that wrap around in 32 bits (65536 x 65536 is 0, 2147483647
// squared is 1) are still refused.
TEST(MazeLoad, UnusableSizesGiveAnEmptyMaze)
{
    const struct {
        const char* size;
        LoadProblem::Kind kind;
    } cases[] = {
        { "0 5", LoadProblem::Kind::emptyGrid },
        { "5 0", LoadProblem::Kind::emptyGrid },
        { "0 0", LoadProblem::Kind::emptyGrid },
        { "-1 5", LoadProblem::Kind::emptyGrid },
        { "5 -1", LoadProblem::Kind::emptyGrid },
        { "-0x10 3", LoadProblem::Kind::emptyGrid },
        { "-2147483648 -2147483648", LoadProblem::Kind::emptyGrid },
        { "4097 4096", LoadProblem::Kind::gridTooLarge },
        { "4096 4097", LoadProblem::Kind::gridTooLarge },
        { "16777217 1", LoadProblem::Kind::gridTooLarge },
        { "1 16777217", LoadProblem::Kind::gridTooLarge },
        { "65536 65536", LoadProblem::Kind::gridTooLarge },
        { "2147483647 2147483647", LoadProblem::Kind::gridTooLarge },
        { "999999999999 1", LoadProblem::Kind::gridTooLarge },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        Maze m;
        const auto problems = loadText(m, std::string(c.size) + "\n2 3 4 1\n");
        expectEmpty(m);
        expectCoordinates(m, 2, 3, 4, 1);
        ASSERT_EQ(problems.size(), 1U);
        EXPECT_EQ(problems[0].kind, c.kind);
    }
}

TEST(MazeLoad, GridAtTheCapIsAllocated)
{
    Maze m;
    const auto problems = loadText(m, "4096 4096\n");
    EXPECT_EQ(m.rows, 4096);
    EXPECT_EQ(m.cols, 4096);
    EXPECT_EQ(walls(m.cells[4095][4095]), "0000");
    ASSERT_EQ(problems.size(), 1U);
    EXPECT_EQ(problems[0].kind, LoadProblem::Kind::endsEarly); // no word at all: every cell open
}

TEST(MazeLoad, SaturatedCoordinatesAreKeptAndReported)
{
    Maze m;
    const auto problems = loadText(m, "1 1\n0000\n99999999999 -99999999999 1 1\n");
    expectCoordinates(m, INT_MAX, INT_MIN, 1, 1);
    ASSERT_EQ(problems.size(), 1U);
    EXPECT_EQ(problems[0].kind, LoadProblem::Kind::startOutside);
}

// Every bundled example loads cleanly, its two copies of each shared side
// agree, and its border is closed.
TEST(MazeLoad, ExamplesAreValid)
{
    int examples = 0;
    for (const auto& entry : std::filesystem::directory_iterator(MAZE_EXAMPLES)) {
        if (entry.path().extension() != ".maze")
            continue;
        ++examples;
        SCOPED_TRACE(entry.path().string());
        Maze m;
        const auto problems = m.load(entry.path().c_str());
        EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : describe(problems[0], entry.path()));
        ASSERT_GT(m.rows, 0);
        for (int r = 0; r < m.rows; ++r) {
            for (int c = 0; c < m.cols; ++c) {
                const Cell& cell = m.cells[r][c];
                SCOPED_TRACE("cell " + std::to_string(r) + " " + std::to_string(c));
                EXPECT_EQ(cell.east, c + 1 < m.cols ? m.cells[r][c + 1].west : 1);
                EXPECT_EQ(cell.south, r + 1 < m.rows ? m.cells[r + 1][c].north : 1);
                if (c == 0) {
                    EXPECT_EQ(cell.west, 1);
                }
                if (r == 0) {
                    EXPECT_EQ(cell.north, 1);
                }
            }
        }
    }
    EXPECT_GT(examples, 0);
}

} // namespace
