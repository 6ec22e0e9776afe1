// The movement rules as properties of one answer. Every answer is pinned
// down both ways: a refused step returns `from` bit for bit; a step through
// an open side is `to` bit for bit; a step through a wall of the cell being
// left is `to` with that one coordinate exactly a quarter cell from the wall;
// and a step inside a cell is set back out of the first wall margin `from`
// stands in (north, south, west, east, each a strict test of its 0.25 band)
// when there is one, and is `to` bit for bit when there is none. Cells are
// worked out here in double precision and never converted to an integer
// type, so the check stays exact for every float, however large: a cell's
// corner is just floor() of the coordinates, and two cells are neighbours
// when their corners differ by exactly one.
#include "fuzz/step_rules.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr double wallMargin = 0.25; // maze units

std::uint32_t bitsOf(float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

bool sameBits(float a, float b)
{
    return bitsOf(a) == bitsOf(b);
}

bool sameBits(const Vec3& a, const Vec3& b)
{
    return sameBits(a.x, b.x) && sameBits(a.y, b.y) && sameBits(a.z, b.z);
}

// The top-left corner of the cell a point lies in, in maze units.
struct CellCorner {
    double top;
    double left;
};

CellCorner cellOf(const Vec3& p)
{
    return { std::floor(static_cast<double>(p.y)), std::floor(static_cast<double>(p.x)) };
}

bool operator==(CellCorner a, CellCorner b)
{
    return a.top == b.top && a.left == b.left;
}

[[noreturn]] void broken(const char* rule, Vec3 from, Vec3 to, Vec3 got, const Maze& maze)
{
    std::fprintf(stderr,
        "Maze::move broke a rule: %s\n  grid %d x %d\n  from (%a, %a, %a) = (%.9g, %.9g)\n"
        "  to   (%a, %a, %a) = (%.9g, %.9g)\n  got  (%a, %a, %a) = (%.9g, %.9g)\n",
        rule, maze.rows, maze.cols, from.x, from.y, from.z, from.x, from.y, to.x, to.y, to.z, to.x, to.y, got.x, got.y,
        got.z, got.x, got.y);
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

    const CellCorner f = cellOf(from);
    const CellCorner t = cellOf(to);
    const double dr = t.top - f.top;
    const double dc = t.left - f.left;
    const bool sameCell = dr == 0 && dc == 0;
    const bool sideStep = (dr == 0 && std::fabs(dc) == 1) || (dc == 0 && std::fabs(dr) == 1);
    if (!sameCell && !sideStep) {
        require(sameBits(got, from), "a step to a diagonal neighbour or further returns from exactly");
        return;
    }

    // The leaving cell's flags; cells outside the grid have no walls.
    Cell leaving { 0, 0, 0, 0 };
    if (f.top >= 0 && f.top < maze.rows && f.left >= 0 && f.left < maze.cols) {
        const Cell* cell = maze.cellAt(static_cast<long long>(f.top), static_cast<long long>(f.left));
        require(cell != nullptr, "cellAt finds every cell of the grid");
        leaving = *cell;
    }
    for (unsigned char flag : { leaving.east, leaving.north, leaving.west, leaving.south })
        require(flag == 0 || flag == 1, "a wall flag is 0 or 1");

    // How far the answer stands from each side of the leaving cell. Inside
    // the grid a side is shorter than 2^22, so a float holds every quarter of
    // a cell there and these differences are exact.
    const double fromNorth = static_cast<double>(got.y) - f.top;
    const double fromSouth = (f.top + 1) - static_cast<double>(got.y);
    const double fromWest = static_cast<double>(got.x) - f.left;
    const double fromEast = (f.left + 1) - static_cast<double>(got.x);

    require(sameBits(got.z, to.z), "the spin angle is taken as proposed");
    const bool xHeld = !sameBits(got.x, to.x);
    const bool yHeld = !sameBits(got.y, to.y);
    require(!(xHeld && yHeld), "at most one coordinate is held back");
    require(
        !yHeld || (leaving.north != 0 && fromNorth == wallMargin) || (leaving.south != 0 && fromSouth == wallMargin),
        "a row held back stands exactly 0.25 from a north or south wall of the leaving cell");
    require(!xHeld || (leaving.west != 0 && fromWest == wallMargin) || (leaving.east != 0 && fromEast == wallMargin),
        "a column held back stands exactly 0.25 from a west or east wall of the leaving cell");

    if (sideStep) {
        double fromCrossedWall = -1; // stays negative when the side crossed is open
        if (dr == -1 && leaving.north != 0)
            fromCrossedWall = fromNorth;
        else if (dr == 1 && leaving.south != 0)
            fromCrossedWall = fromSouth;
        else if (dc == -1 && leaving.west != 0)
            fromCrossedWall = fromWest;
        else if (dc == 1 && leaving.east != 0)
            fromCrossedWall = fromEast;
        if (fromCrossedWall < 0) {
            require(sameBits(got, to), "a step through an open side is taken exactly as proposed");
            return;
        }
        require(fromCrossedWall == wallMargin && (dr != 0 ? !xHeld : !yHeld),
            "a step through a wall of the leaving cell stops 0.25 from that wall");
        require(cellOf(got) == f, "a step through a wall ends inside the leaving cell");
        return;
    }

    // Inside one cell the margins are tested on where the step starts, in a
    // fixed order, and only the first that holds sets its coordinate back: so
    // a push-back that is due must happen, on that coordinate alone, and
    // without one due the step is taken exactly as proposed. The offsets are
    // exact: `from` and its cell's corner are both held exactly in a double.
    const double startNorth = static_cast<double>(from.y) - f.top; // 0 to 1, maze units
    const double startWest = static_cast<double>(from.x) - f.left;
    struct Margin {
        bool due;
        bool onRow; // the margin sets y back (north, south) rather than x
        double answerFromWall;
    };
    const Margin margins[] = {
        { leaving.north != 0 && startNorth < wallMargin, true, fromNorth },
        { leaving.south != 0 && startNorth > 1 - wallMargin, true, fromSouth },
        { leaving.west != 0 && startWest < wallMargin, false, fromWest },
        { leaving.east != 0 && startWest > 1 - wallMargin, false, fromEast },
    };
    for (const Margin& margin : margins) {
        if (!margin.due)
            continue;
        require(margin.answerFromWall == wallMargin,
            "inside a cell, a step that starts nearer than 0.25 to a wall is set back to 0.25 from the first such wall "
            "(north, south, west, east)");
        require(margin.onRow ? !xHeld : !yHeld, "inside a cell, a push-back moves only the coordinate of its wall");
        return;
    }
    require(sameBits(got, to), "inside a cell, a step that starts in no wall's margin is taken exactly as proposed");
}
