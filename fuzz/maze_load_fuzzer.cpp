// Fuzz target: any bytes as a maze file. Loading must leave a consistent
// grid (both sides 0 or both positive and within the limit, every row
// there, every flag 0 or 1), report each problem as one line, and the maze
// must then answer steps from inside and outside its grid, finite or not,
// without reading outside it. The same bytes after leading spaces that put
// a block boundary of the reader inside them must load the same maze. The
// same bytes followed by endless input must read as if cut at the limit.
#include "fuzz/endless_input.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/step_rules.h"
#include "maze/loader/item_reader.h"
#include "maze/maze.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// The input goes to an in-memory file, reached by a path as a user's file is.
struct InputFile {
    int fd = -1;
    std::string path;
};

const InputFile& inputFile()
{
    static const InputFile file = [] {
        InputFile made;
        made.fd = memfd_create("maze-input", 0);
        FUZZ_REQUIRE(made.fd >= 0);
        made.path = "/proc/self/fd/" + std::to_string(made.fd);
        return made;
    }();
    return file;
}

void writeAll(int fd, const void* data, std::size_t size, std::size_t offset)
{
    const auto* bytes = static_cast<const char*>(data);
    std::size_t written = 0;
    while (written < size) {
        const ssize_t n = pwrite(fd, bytes + written, size - written, static_cast<off_t>(offset + written));
        FUZZ_REQUIRE(n > 0);
        written += static_cast<std::size_t>(n);
    }
}

// The file becomes `padding` spaces, then the input.
void writeInput(const std::uint8_t* data, std::size_t size, std::size_t padding)
{
    const int fd = inputFile().fd;
    FUZZ_REQUIRE(ftruncate(fd, 0) == 0);
    const std::string spaces(padding, ' ');
    writeAll(fd, spaces.data(), spaces.size(), 0);
    writeAll(fd, data, size, padding);
}

void checkGrid(const Maze& maze)
{
    FUZZ_REQUIRE((maze.rows == 0 && maze.cols == 0) || (maze.rows > 0 && maze.cols > 0));
    FUZZ_REQUIRE(static_cast<long long>(maze.rows) * maze.cols <= Maze::maxCells);
    FUZZ_REQUIRE((maze.rows == 0) == (maze.cells == nullptr));
    // Reading every flag of every row lets AddressSanitizer see a row that
    // is shorter than `cols` or a table shorter than `rows`.
    for (int r = 0; r < maze.rows; ++r) {
        const Cell* row = maze.cells[r];
        FUZZ_REQUIRE(row != nullptr);
        for (int c = 0; c < maze.cols; ++c) {
            const Cell& cell = row[c];
            FUZZ_REQUIRE(cell.east <= 1 && cell.north <= 1 && cell.west <= 1 && cell.south <= 1);
        }
    }
}

bool inside(const Maze& maze, int row, int col)
{
    return row >= 1 && row <= maze.rows && col >= 1 && col <= maze.cols;
}

void checkProblems(const Maze& maze, const std::vector<LoadProblem>& problems)
{
    for (const LoadProblem& problem : problems) {
        const std::string line = describe(problem, inputFile().path);
        FUZZ_REQUIRE(!problem.message.empty());
        FUZZ_REQUIRE(line.find_first_of("\r\n") == std::string::npos);
        FUZZ_REQUIRE(line.compare(0, inputFile().path.size(), inputFile().path) == 0);
        FUZZ_REQUIRE(problem.kind != LoadProblem::Kind::cannotOpen);
    }
    // Silence means the file described a whole maze with both cells in it.
    if (problems.empty()) {
        FUZZ_REQUIRE(maze.rows > 0);
        FUZZ_REQUIRE(inside(maze, maze.startRow, maze.startCol));
        FUZZ_REQUIRE(inside(maze, maze.goalRow, maze.goalCol));
    }
}

void step(const Maze& maze, Vec3 from, Vec3 to)
{
    checkStep(maze, from, to, maze.move(from, to));
}

// Steps from a few points of the cell (row, col), counted from 0 and given in
// double so that cells far outside the grid can be named: towards each side
// neighbour, within the cell, diagonally and two cells away.
void stepsAround(const Maze& maze, double row, double col)
{
    static const double offsets[] = { 0.1, 0.5, 0.9 };
    static const double moves[][2]
        = { { 0.0, -0.6 }, { 0.6, 0.0 }, { 0.0, 0.6 }, { -0.6, 0.0 }, { 0.05, 0.05 }, { 0.6, 0.6 }, { 2.5, 0.0 } };
    for (double oy : offsets) {
        for (double ox : offsets) {
            const Vec3 from(static_cast<float>(col + ox), static_cast<float>(row + oy), 1.0F);
            for (const auto& move : moves)
                step(
                    maze, from, Vec3(static_cast<float>(from.x + move[0]), static_cast<float>(from.y + move[1]), 2.0F));
        }
    }
}

void stepsEverywhere(const Maze& maze)
{
    stepsAround(maze, 0, 0);
    stepsAround(maze, maze.rows - 1.0, maze.cols - 1.0);
    stepsAround(maze, -1, -1);
    stepsAround(maze, maze.rows, maze.cols);
    // Where the file puts the tokens, however far outside the grid.
    stepsAround(maze, maze.startRow - 1.0, maze.startCol - 1.0);
    stepsAround(maze, maze.goalRow - 1.0, maze.goalCol - 1.0);

    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float huge = std::numeric_limits<float>::max();
    const float odd[] = { nan, inf, -inf, huge, -huge, 1e10F, -1e10F, 2147483648.0F, -2147483904.0F };
    const Vec3 centre(0.5F, 0.5F, 0.0F);
    for (float v : odd) {
        step(maze, Vec3(v, 0.5F, 0.0F), centre);
        step(maze, Vec3(0.5F, v, 0.0F), centre);
        step(maze, centre, Vec3(v, 0.5F, 0.0F));
        step(maze, centre, Vec3(0.5F, v, 0.0F));
        step(maze, Vec3(v, v, 0.0F), Vec3(v, v, 0.0F));
    }
}

// A hash of the input: it picks which inputs get the padded load, and where
// in them the block boundary falls, so that a crash replays.
std::uint32_t hashOf(const std::uint8_t* data, std::size_t size)
{
    std::uint32_t hash = 2166136261U;
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619U;
    return hash;
}

struct Loaded {
    int rows, cols, startRow, startCol, goalRow, goalCol;
    std::vector<Cell> cells;
    std::vector<LoadProblem> problems;
};

Loaded snapshot(const Maze& maze, std::vector<LoadProblem> problems)
{
    Loaded loaded { maze.rows, maze.cols, maze.startRow, maze.startCol, maze.goalRow, maze.goalCol, {},
        std::move(problems) };
    for (int r = 0; r < maze.rows; ++r)
        loaded.cells.insert(loaded.cells.end(), maze.cells[r], maze.cells[r] + maze.cols);
    return loaded;
}

// Leading spaces change nothing but the columns of items on the first line.
void checkSameLoad(const Loaded& plain, const Loaded& padded, std::size_t padding)
{
    FUZZ_REQUIRE(plain.rows == padded.rows && plain.cols == padded.cols);
    FUZZ_REQUIRE(plain.startRow == padded.startRow && plain.startCol == padded.startCol);
    FUZZ_REQUIRE(plain.goalRow == padded.goalRow && plain.goalCol == padded.goalCol);
    for (std::size_t i = 0; i < plain.cells.size(); ++i) {
        const Cell& a = plain.cells[i];
        const Cell& b = padded.cells[i];
        FUZZ_REQUIRE(a.east == b.east && a.north == b.north && a.west == b.west && a.south == b.south);
    }
    FUZZ_REQUIRE(plain.problems.size() == padded.problems.size());
    for (std::size_t i = 0; i < plain.problems.size(); ++i) {
        const LoadProblem& a = plain.problems[i];
        const LoadProblem& b = padded.problems[i];
        FUZZ_REQUIRE(a.kind == b.kind && a.line == b.line && a.message == b.message);
        const auto shift = a.line == 1 ? static_cast<std::int64_t>(padding) : 0;
        FUZZ_REQUIRE(a.column + shift == b.column);
    }
}

// The padded load reads a whole block of spaces first, which costs several
// times the plain load: it runs for one input in this many, and not for
// large grids, where comparing two loads costs more than it tells.
constexpr std::uint32_t paddedLoadEvery = 64;
constexpr long long largestCompared = 1 << 16; // cells

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    writeInput(data, size, 0);
    Maze maze;
    std::vector<LoadProblem> problems = maze.load(inputFile().path.c_str());
    checkGrid(maze);
    checkProblems(maze, problems);
    stepsEverywhere(maze);

    const std::uint32_t hash = hashOf(data, size);
    checkEndlessInput(data, size, hash);
    if (hash % paddedLoadEvery == 0 && static_cast<long long>(maze.rows) * maze.cols <= largestCompared) {
        const Loaded plain = snapshot(maze, std::move(problems));
        // The boundary falls anywhere from before the first byte to after the
        // last (or to a block's length into a longer input).
        constexpr std::size_t block = ItemReader::blockSize;
        const std::size_t padding = block - (hash / paddedLoadEvery) % (std::min(size, block) + 1);
        writeInput(data, size, padding);
        Maze paddedMaze;
        std::vector<LoadProblem> paddedProblems = paddedMaze.load(inputFile().path.c_str());
        checkSameLoad(plain, snapshot(paddedMaze, std::move(paddedProblems)), padding);
    }
    return 0;
}
