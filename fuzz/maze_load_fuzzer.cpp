// Fuzz target: any bytes as a maze file. Loading must leave a consistent
// grid (both sides 0 or both positive and within the limit, every row
// there, every flag 0 or 1), report each problem as one line, and the maze
// must then answer steps from inside and outside its grid, finite or not,
// without reading outside it.
#include "fuzz/fuzz_check.h"
#include "fuzz/step_rules.h"
#include "maze/maze.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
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

void writeInput(const std::uint8_t* data, std::size_t size)
{
    const int fd = inputFile().fd;
    FUZZ_REQUIRE(ftruncate(fd, 0) == 0);
    std::size_t written = 0;
    while (written < size) {
        const ssize_t n = pwrite(fd, data + written, size - written, static_cast<off_t>(written));
        FUZZ_REQUIRE(n > 0);
        written += static_cast<std::size_t>(n);
    }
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
    static const double moves[][2] = { { 0.0, -0.6 }, { 0.6, 0.0 }, { 0.0, 0.6 }, { -0.6, 0.0 }, { 0.05, 0.05 },
        { 0.6, 0.6 }, { 2.5, 0.0 } };
    for (double oy : offsets) {
        for (double ox : offsets) {
            const Vec3 from(static_cast<float>(col + ox), static_cast<float>(row + oy), 1.0F);
            for (const auto& move : moves)
                step(maze, from, Vec3(static_cast<float>(from.x + move[0]), static_cast<float>(from.y + move[1]), 2.0F));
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    writeInput(data, size);
    Maze maze;
    const std::vector<LoadProblem> problems = maze.load(inputFile().path.c_str());
    checkGrid(maze);
    checkProblems(maze, problems);
    stepsEverywhere(maze);
    return 0;
}
