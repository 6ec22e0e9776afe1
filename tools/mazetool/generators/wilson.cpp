// Loop-erased random walks into a growing tree: every perfect maze of the
// grid is equally likely. Each cell's byte holds, besides its carved sides,
// whether it is in the tree and the side a walk last left it by; walking
// over a cell again overwrites that side, which erases the loop the walk
// made.
#include "tools/mazetool/generators/algorithm.h"
#include "tools/mazetool/generators/carved_sides.h"
#include "tools/mazetool/generators/neighbour_marks.h"
#include "tools/mazetool/generators/random_walks.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr unsigned char inTree = 4;
constexpr unsigned headingShift = 4;
constexpr unsigned char headingBits = 3U << headingShift;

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
    if (walkWithinBound(steps, rows, cols, wilsonStepsPerCell, wilsonStepsAnyGrid))
        return "";
    const std::string estimate = roughSteps(steps);
    return "wilson's walks on a " + std::to_string(rows) + " x " + std::to_string(cols) + " grid would take about "
        + estimate + " steps, a time growing with the square of its length; use " + defaultAlgorithmChoice()
        + ", or a grid at most about 45 times longer than wide";
}

// The side a walk leaves cell (row, col) of the rows x cols grid by: any
// of the four away from the border, else one of those that stay on the
// grid. Inlined by force: it runs once a step of the walks, up to a few
// dozen steps a cell.
[[gnu::always_inline]] inline Side randomWayOut(int row, int col, int rows, int cols, Random& random)
{
    if (static_cast<unsigned>(row - 1) < static_cast<unsigned>(rows - 2)
        && static_cast<unsigned>(col - 1) < static_cast<unsigned>(cols - 2)) {
        // below(4) never draws again, so it is the draw's last two bits.
        return static_cast<Side>(random.next() & 3U);
    }
    const SidesOfMask& ways = sidesOnGrid(row, col, rows, cols);
    return ways.sides[random.pick(ways.count)];
}

// From each cell in turn, a walk at random until it meets the tree, which
// writes in each cell it passes the side it last left by; then the same
// way again, following those sides, carving each and adding its cells to
// the tree: the walk without its loops.
void carveWalks(CarvedSides& carved, Random& random)
{
    unsigned char* bits = carved.bits.data();
    const int rows = carved.rows;
    const int cols = carved.cols;
    const Steps steps(cols);
    bits[random.below(carved.size())] |= inTree;

    CellIndex begin = 0;
    for (int beginRow = 0; beginRow < rows; ++beginRow) {
        for (int beginCol = 0; beginCol < cols; ++beginCol, ++begin) {
            CellIndex cell = begin;
            int row = beginRow;
            int col = beginCol;
            auto move = [&](Side side) {
                const Step& step = steps.across[side];
                cell += static_cast<CellIndex>(step.cell);
                row += step.row;
                col += step.col;
            };
            while ((bits[cell] & inTree) == 0) {
                const Side side = randomWayOut(row, col, rows, cols, random);
                bits[cell] = static_cast<unsigned char>(
                    (bits[cell] & ~unsigned { headingBits }) | (static_cast<unsigned>(side) << headingShift));
                move(side);
            }
            cell = begin;
            row = beginRow;
            col = beginCol;
            while ((bits[cell] & inTree) == 0) {
                const auto side = static_cast<Side>((bits[cell] & headingBits) >> headingShift);
                bits[cell] |= inTree;
                carved.open(cell, side);
                move(side);
            }
        }
    }
}

// The walk would find a strip's one tree too, only in time quadratic in its
// length (and braiding finds nothing to open either way).
// Aligned to a cache line: the walks' loop, inlined here, ran up to a tenth
// faster or slower by where the code before it happened to end.
[[gnu::aligned(64)]] void carveWilson(CarvedSides& carved, Random& random, const CarveSettings& /*settings*/)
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
