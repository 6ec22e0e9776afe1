// The movement rules as properties of one answer. Cells are worked out here
// in double precision and never converted to an integer type, so the check
// stays exact for every float, however large: a cell index is just floor()
// of the coordinate, and two cells are neighbours when their indices differ
// by exactly one.
#include "fuzz/step_rules.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr double wallMargin = 0.25; // maze units

bool sameBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool sameBits(const Vec3& a, const Vec3& b)
{
    return sameBits(a.x, b.x) && sameBits(a.y, b.y) && sameBits(a.z, b.z);
}

struct CellIndex {
    double row;
    double col;
};

CellIndex cellOf(const Vec3& p)
{
    return { std::floor(static_cast<double>(p.y)), std::floor(static_cast<double>(p.x)) };
}

bool operator==(CellIndex a, CellIndex b)
{
    return a.row == b.row && a.col == b.col;
}

[[noreturn]] void broken(const char* rule, Vec3 from, Vec3 to, Vec3 got, const Maze& maze)
{
    std::fprintf(stderr,
        "Maze::move broke a rule: %s\n  grid %d x %d\n  from (%a, %a, %a) = (%.9g, %.9g)\n"
        "  to   (%a, %a, %a) = (%.9g, %.9g)\n  got  (%a, %a, %a) = (%.9g, %.9g)\n",
        rule, maze.rows, maze.cols, from.x, from.y, from.z, from.x, from.y, to.x, to.y, to.z, to.x, to.y,
        got.x, got.y, got.z, got.x, got.y);
    std::abort();
}

} // namespace

void checkStep(const Maze& maze, Vec3 from, Vec3 to, Vec3 got)
{
    auto require = [&](bool holds, const char* rule) {
        if (!holds)
            broken(rule, from, to, got, maze);
    };

    if (!std::isfinite(from.x) || !std::isfinite(from.y) || !std::isfinite(to.x) || !std::isfinite(to.y)) {
        require(sameBits(got, from), "a step with a non-finite coordinate returns from exactly");
        return;
    }

    const CellIndex f = cellOf(from);
    const CellIndex t = cellOf(to);
    const double dr = t.row - f.row;
    const double dc = t.col - f.col;
    const bool sameCell = dr == 0 && dc == 0;
    const bool sideStep = (dr == 0 && std::fabs(dc) == 1) || (dc == 0 && std::fabs(dr) == 1);
    if (!sameCell && !sideStep) {
        require(sameBits(got, from), "a step to a diagonal neighbour or further returns from exactly");
        return;
    }

    // The leaving cell's flags; cells outside the grid have no walls.
    Cell leaving { 0, 0, 0, 0 };
    if (f.row >= 0 && f.row < maze.rows && f.col >= 0 && f.col < maze.cols) {
        const Cell* cell = maze.cellAt(static_cast<long long>(f.row), static_cast<long long>(f.col));
        require(cell != nullptr, "cellAt finds every cell of the grid");
        leaving = *cell;
    }
    for (unsigned char flag : { leaving.east, leaving.north, leaving.west, leaving.south })
        require(flag == 0 || flag == 1, "a wall flag is 0 or 1");

    // Where a token stops, 0.25 inside the leaving cell from each side.
    const auto northStop = static_cast<float>(f.row + wallMargin);
    const auto southStop = static_cast<float>((f.row + 1) - wallMargin);
    const auto westStop = static_cast<float>(f.col + wallMargin);
    const auto eastStop = static_cast<float>((f.col + 1) - wallMargin);

    Vec3 expected = to;
    if (sideStep) {
        bool heldByWall = false;
        if (dr == -1 && leaving.north != 0) {
            heldByWall = true;
            expected.y = northStop;
        } else if (dc == 1 && leaving.east != 0) {
            heldByWall = true;
            expected.x = eastStop;
        } else if (dr == 1 && leaving.south != 0) {
            heldByWall = true;
            expected.y = southStop;
        } else if (dc == -1 && leaving.west != 0) {
            heldByWall = true;
            expected.x = westStop;
        }
        require(sameBits(got, expected),
            heldByWall ? "a step through a wall of the leaving cell stops 0.25 from that wall"
                       : "a step through an open side is taken exactly as proposed");
        if (heldByWall)
            require(cellOf(got) == f, "a step through a wall ends inside the leaving cell");
        return;
    }

    // Inside one cell: a `from` already nearer than 0.25 to a wall of its cell
    // is set back to 0.25 from it, the first such wall of north, south, west,
    // east only; the offsets are those of `from`.
    const double dy = static_cast<double>(from.y) - f.row;
    const double dx = static_cast<double>(from.x) - f.col;
    if (leaving.north != 0 && dy < wallMargin)
        expected.y = northStop;
    else if (leaving.south != 0 && dy > 1 - wallMargin)
        expected.y = southStop;
    else if (leaving.west != 0 && dx < wallMargin)
        expected.x = westStop;
    else if (leaving.east != 0 && dx > 1 - wallMargin)
        expected.x = eastStop;
    require(sameBits(got, expected), "a step inside a cell is taken, pushed back from at most one wall");
    require(cellOf(got) == f, "a step inside a cell ends inside that cell");
}
