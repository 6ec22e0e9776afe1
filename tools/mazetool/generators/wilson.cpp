// Loop-erased random walks into a growing tree: every perfect maze of the
// grid is equally likely. Each cell's byte holds, besides its carved sides,
// whether it is in the tree and the side a walk last left it by; walking
// over a cell again overwrites that side, which erases the loop the walk
// made.
#include "tools/mazetool/generators/algorithm.h"
#include "tools/mazetool/generators/carved_sides.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr unsigned char inTree = 4;
constexpr unsigned headingShift = 4;
constexpr unsigned char headingBits = 3U << headingShift;

// The sides a walk may take from a cell, in the order north, east, south,
// west, for each set of outer borders the cell touches (bit `side` set
// when that side is on the border).
struct WayOut {
    int count = 0;
    Side sides[4] {};
};

struct WaysOut {
    WayOut byBorder[16];
    constexpr WaysOut()
    {
        for (int border = 0; border < 16; ++border) {
            WayOut& way = byBorder[border];
            for (Side side : allSides) {
                if ((border & (1 << side)) == 0)
                    way.sides[way.count++] = side;
            }
        }
    }
};

constexpr WaysOut waysOut;

// A grid one cell wide has one perfect maze: every inner side open.
void carveOnlyTree(CarvedSides& carved)
{
    const unsigned char open = carved.rows == 1 ? CarvedSides::eastOpen : CarvedSides::southOpen;
    for (CellIndex cell = 0; cell + 1 < carved.size(); ++cell)
        carved.bits[cell] = open;
}

// Wilson's walks on a grid: about the mean commute time between two cells,
// twice the sides times the resistance between them, which on a strip w
// cells wide is distance / w along it and grows with the log of the
// distance across it. Measured means over seeds are within a factor of two
// of this (5 to 32 steps a cell on squares up to 4000 x 4000, 50 to 700 on
// strips 125 to 500 times longer than wide).
double wilsonStepsEstimate(long long rows, long long cols)
{
    constexpr double pi = 3.14159265358979;
    const auto shortSide = static_cast<double>(std::min(rows, cols));
    const auto longSide = static_cast<double>(std::max(rows, cols));
    const double perCell = 4.0 / 3.0 * longSide / shortSide + 4.0 / pi * std::log(shortSide);
    return perCell * shortSide * longSide;
}

// The longest walk taken: past these, the expected walk grows faster than
// the cells (or, on small grids, is short whatever the shape: about a
// second at the slowest per-step speeds measured).
constexpr double wilsonStepsPerCell = 64;
constexpr double wilsonStepsAnyGrid = 1 << 27;

// Empty when Wilson's walks can carve a rows x cols grid in time linear in
// its cells, else why not. The walks take about (4/3) long / short steps a
// cell on a long strip, so a strip far longer than wide is refused unless
// its whole walk is short anyway; a grid one cell wide needs no walk.
std::string wilsonRefusal(long long rows, long long cols)
{
    if (rows <= 1 || cols <= 1)
        return "";
    const double steps = wilsonStepsEstimate(rows, cols);
    const auto cells = static_cast<double>(rows) * static_cast<double>(cols);
    if (steps <= std::max(wilsonStepsPerCell * cells, wilsonStepsAnyGrid))
        return "";
    char estimate[32];
    std::snprintf(estimate, sizeof estimate, "%.1e", steps);
    return "wilson's walks on a " + std::to_string(rows) + " x " + std::to_string(cols) + " grid would take about "
        + estimate + " steps, a time growing with the square of its length; use " + defaultAlgorithmChoice()
        + ", or a grid at most about 45 times longer than wide";
}

// Where a walk stands: the cell with its row and column, so that no step
// divides.
struct WalkPlace {
    CellIndex cell = 0;
    int row = 0;
    int col = 0;

    void move(const Steps& steps, Side side)
    {
        const Step& step = steps.across[side];
        cell += static_cast<CellIndex>(step.cell);
        row += step.row;
        col += step.col;
    }
};

// The steps of the walks below are inlined by force, as the one loop they
// were: they run once a step, up to a few dozen steps a cell.

// The side a walk leaves `at` by: any of the four away from the border,
// else one of those that stay on the rows x cols grid.
[[gnu::always_inline]] inline Side randomWayOut(const WalkPlace& at, int rows, int cols, Random& random)
{
    if (static_cast<unsigned>(at.row - 1) < static_cast<unsigned>(rows - 2)
        && static_cast<unsigned>(at.col - 1) < static_cast<unsigned>(cols - 2)) {
        // below(4) never draws again, so it is the draw's last two bits.
        return static_cast<Side>(random.next() & 3U);
    }
    const int border = (at.row == 0 ? 1 << north : 0) | (at.col == cols - 1 ? 1 << east : 0)
        | (at.row == rows - 1 ? 1 << south : 0) | (at.col == 0 ? 1 << west : 0);
    const WayOut& way = waysOut.byBorder[border];
    return way.sides[random.pick(way.count)];
}

// Walks at random from `from` until the walk meets the tree, writing in
// each cell it passes the side it last left by.
[[gnu::always_inline]] inline void walkToTree(
    unsigned char* bits, WalkPlace from, int rows, int cols, const Steps& steps, Random& random)
{
    WalkPlace at = from;
    while ((bits[at.cell] & inTree) == 0) {
        const Side side = randomWayOut(at, rows, cols, random);
        bits[at.cell] = static_cast<unsigned char>(
            (bits[at.cell] & ~unsigned { headingBits }) | (static_cast<unsigned>(side) << headingShift));
        at.move(steps, side);
    }
}

// Follows the sides walkToTree wrote from `from` to the tree, carving each
// and adding its cells to the tree: the walk without its loops.
[[gnu::always_inline]] inline void joinWalk(CarvedSides& carved, WalkPlace from, const Steps& steps)
{
    unsigned char* bits = carved.bits.data();
    WalkPlace at = from;
    while ((bits[at.cell] & inTree) == 0) {
        const auto side = static_cast<Side>((bits[at.cell] & headingBits) >> headingShift);
        bits[at.cell] |= inTree;
        carved.open(at.cell, side);
        at.move(steps, side);
    }
}

void carveWalks(CarvedSides& carved, Random& random)
{
    unsigned char* bits = carved.bits.data();
    const int rows = carved.rows;
    const int cols = carved.cols;
    const Steps steps(cols);
    bits[random.below(carved.size())] |= inTree;

    CellIndex begin = 0;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col, ++begin) {
            const WalkPlace from { begin, row, col };
            walkToTree(bits, from, rows, cols, steps, random);
            joinWalk(carved, from, steps);
        }
    }
}

// The walk would find a strip's one tree too, only in time quadratic in its
// length (and braiding finds nothing to open either way).
void carveWilson(CarvedSides& carved, Random& random, const CarveSettings& /*settings*/)
{
    if (carved.rows == 1 || carved.cols == 1)
        carveOnlyTree(carved);
    else
        carveWalks(carved, random);
}

} // namespace

const Algorithm wilsonAlgorithm = {
    "wilson",
    "every maze equally likely",
    carveWilson,
    wilsonRefusal,
    true,
    true,
    false,
};
