// Every row of the algorithm table (each pick of a row that takes one)
// makes a perfect maze on every shape, the long lines and the largest
// square included, or refuses the shape up front pointing at an algorithm
// that makes it; one seed makes the same maze every time; and a row carver
// written out row by row makes the maze the whole grid makes.
#include "carved_maze.h"

#include <gtest/gtest.h>

#include <cstring>
#include <tuple>

namespace {

class CarvingShapes : public testing::TestWithParam<Carving> {};

struct Shape {
    int rows;
    int cols;
};

TEST_P(CarvingShapes, MakesAPerfectMazeOnSmallShapes)
{
    const Shape shapes[] = { { 1, 1 }, { 1, 2 }, { 2, 1 }, { 2, 2 }, { 3, 3 }, { 1, 50 }, { 50, 1 }, { 2, 40 },
        { 40, 2 }, { 7, 9 }, { 31, 17 }, { 64, 64 } };
    for (const Shape& shape : shapes) {
        for (std::uint64_t seed : { 0ULL, 1ULL, 42ULL, ~0ULL }) {
            ASSERT_EQ(refusalOf(*GetParam().algorithm, shape.rows, shape.cols), "");
            const CarvedMaze maze(GetParam(), shape.rows, shape.cols, seed);
            ASSERT_EQ(maze.imperfection(), "") << shape.rows << " x " << shape.cols << ", seed " << seed;
        }
    }
}

TEST_P(CarvingShapes, OneSeedMakesOneMaze)
{
    const CarvedMaze first(GetParam(), 23, 31, 7);
    const CarvedMaze again(GetParam(), 23, 31, 7);
    const CarvedMaze other(GetParam(), 23, 31, 8);
    auto sides = [](const CarvedMaze& maze) {
        std::vector<unsigned char> open;
        for (int r = 0; r < maze.rows(); ++r) {
            for (int c = 0; c < maze.cols(); ++c)
                open.push_back(
                    static_cast<unsigned char>((maze.eastOpen(r, c) ? 1 : 0) | (maze.southOpen(r, c) ? 2 : 0)));
        }
        return open;
    };
    EXPECT_EQ(sides(first), sides(again));
    EXPECT_NE(sides(first), sides(other));
}

// A row carver written out as it goes makes the cells the whole grid makes.
class RowCarving : public testing::TestWithParam<Carving> {};

std::vector<Carving> rowCarvings()
{
    std::vector<Carving> found;
    for (const Carving& carving : everyCarving()) {
        if (carving.algorithm->rowCarver != nullptr)
            found.push_back(carving);
    }
    return found;
}

TEST_P(RowCarving, WrittenAsItGoesMakesTheSameCells)
{
    const Algorithm& algorithm = *GetParam().algorithm;
    for (const Shape& shape : { Shape { 1, 1 }, Shape { 1, 30 }, Shape { 30, 1 }, Shape { 2, 2 }, Shape { 17, 23 } }) {
        for (std::uint64_t seed : { 0ULL, 5ULL }) {
            CarveSettings settings;
            settings.pick = GetParam().pick;
            CarvedSides whole(shape.rows, shape.cols);
            Random wholeRandom(seed);
            carvePerfect(whole, algorithm, wholeRandom, settings);
            Random streamRandom(seed);
            StreamedRows streamed(algorithm.rowCarver, shape.rows, shape.cols, streamRandom, settings);
            std::vector<Cell> expected(static_cast<std::size_t>(shape.cols));
            for (int r = 0; r < shape.rows; ++r) {
                carvedRow(whole, r, expected.data());
                const Cell* got = streamed.cellsOf(r);
                ASSERT_EQ(std::memcmp(got, expected.data(), expected.size() * sizeof(Cell)), 0)
                    << shape.rows << " x " << shape.cols << ", seed " << seed << ", row " << r;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CarvingShapes, testing::ValuesIn(everyCarving()), carvingName);
INSTANTIATE_TEST_SUITE_P(Table, RowCarving, testing::ValuesIn(rowCarvings()), carvingName);

// The longest lines, the longest two-wide strips and the largest square:
// each is made, a perfect maze, or refused in favour of an algorithm that
// makes it (named in the refusal, and itself not refusing). One case a
// carving and shape, each a few seconds (a minute under the sanitizers).
const Shape limitShapes[] = { { 1, Maze::maxSide }, { Maze::maxSide, 1 }, { 2, Maze::maxSide / 2 },
    { Maze::maxSide / 2, 2 }, { 4096, 4096 } };

class CarvingAtTheLimits : public testing::TestWithParam<std::tuple<Carving, Shape>> {};

TEST_P(CarvingAtTheLimits, MakesOrRefusesTheShape)
{
    const auto& [carving, shape] = GetParam();
    const std::string refusal = refusalOf(*carving.algorithm, shape.rows, shape.cols);
    if (!refusal.empty()) {
        const Algorithm* named = nullptr;
        for (const Algorithm* algorithm : algorithms()) {
            if (!algorithm->perfect)
                continue;
            if (refusal.find(std::string("--algorithm ") + algorithm->name) != std::string::npos)
                named = algorithm;
        }
        ASSERT_NE(named, nullptr) << refusal;
        EXPECT_EQ(refusalOf(*named, shape.rows, shape.cols), "") << refusal;
        return;
    }
    const CarvedMaze maze(carving, shape.rows, shape.cols, 3);
    EXPECT_EQ(maze.imperfection(), "");
}

using CarvingAndShape = std::tuple<Carving, Shape>;

std::string carvingAndShapeName(const testing::TestParamInfo<CarvingAndShape>& info)
{
    const auto& [carving, shape] = info.param;
    return carving.name() + "_" + std::to_string(shape.rows) + "x" + std::to_string(shape.cols);
}

INSTANTIATE_TEST_SUITE_P(Table, CarvingAtTheLimits,
    testing::Combine(testing::ValuesIn(everyCarving()), testing::ValuesIn(limitShapes)), carvingAndShapeName);

} // namespace
