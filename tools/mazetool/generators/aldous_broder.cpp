// Aldous-Broder: a random walk over the whole grid, from a random cell,
// that opens the side it crosses each time it enters a cell for the first
// time. Every perfect maze of the grid is equally likely (the sides by
// which a random walk first enters each cell form a uniform spanning
// tree), as with wilson, but the walk must cover the whole grid, which
// takes longer than Wilson's loop-erased walks and grows faster than the
// cells: see coverStepsEstimate.
#include "tools/mazetool/generators/algorithm.h"
#include "tools/mazetool/generators/carved_sides.h"
#include "tools/mazetool/generators/neighbour_marks.h"
#include "tools/mazetool/generators/random_walks.h"

#include "maze/row_divider.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr unsigned char visited = 4;

// The expected steps of a walk covering a rows x cols grid from a random
// cell. Two terms: on a square of n cells the cover time grows as
// n (ln n)^2 (the torus's is n (ln n)^2 / pi; the border adds to it), and
// on a strip L cells long the walk must also run from end to end, as a
// walk on a line of L cells does, taking about (7/6) L^2 moves along it
// from a random start, at half a move along a step. Measured means over
// seeds are within a factor of about 1.5 of the sum (0.35 to 0.62
// n (ln n)^2 on squares from 10 x 10 to 4000 x 4000, 1.2 to 2.6 L^2 on
// strips 2 to 100 cells wide and 100 to 1000 times longer).
double coverStepsEstimate(long long rows, long long cols)
{
    const double cells = static_cast<double>(rows) * static_cast<double>(cols);
    const double lnCells = std::log(cells);
    const auto longSide = static_cast<double>(std::max(rows, cols));
    return 0.5 * cells * lnCells * lnCells + 7.0 / 3.0 * longSide * longSide;
}

// The longest walk taken: 256 steps a cell admits every square up to the
// largest grid (at 4096 x 4096 the estimate is 140 a cell; at 4000 x 4000
// the walks measured took 95) and strips 50 times longer than wide at any
// size (90 at 10000 cells); a grid whose whole walk is short (under 2^27
// steps, a fraction of a second) is made whatever its shape.
constexpr double coverStepsPerCell = 256;
constexpr double coverStepsAnyGrid = 1 << 27;

// Empty when the walk can cover a rows x cols grid within those bounds,
// else why not, pointing at wilson (the same mazes, equally likely, by far
// shorter walks) where it can make the grid, else at the default.
std::string aldousBroderRefusal(long long rows, long long cols)
{
    if (rows <= 1 || cols <= 1)
        return "";
    const double steps = coverStepsEstimate(rows, cols);
    if (walkWithinBound(steps, rows, cols, coverStepsPerCell, coverStepsAnyGrid))
        return "";
    const std::string estimate = roughSteps(steps);
    const std::string instead = refusalOf(wilsonAlgorithm, rows, cols).empty()
        ? std::string("--algorithm ") + wilsonAlgorithm.name + ", which makes every maze equally likely too"
        : defaultAlgorithmChoice();
    return "aldous-broder's walk on a " + std::to_string(rows) + " x " + std::to_string(cols)
        + " grid would take about " + estimate + " steps, more than " + std::to_string(int(coverStepsPerCell))
        + " a cell; use " + instead + ", or a grid at most about 50 times longer than wide";
}

void carveCoveringWalk(CarvedSides& carved, Random& sharedRandom)
{
    Random random = sharedRandom;
    unsigned char* const bits = carved.bits.data();
    const int rows = carved.rows;
    const int cols = carved.cols;
    const Steps steps(cols);
    const RowDivider divider(cols);
    auto cell = static_cast<CellIndex>(random.below(carved.size()));
    int row = divider.rowOf(cell);
    int col = divider.colOf(cell);
    bits[cell] |= visited;
    CellIndex unvisited = carved.size() - 1;
    // Away from the border a step is two bits of a draw, 32 steps a draw.
    std::uint64_t pool = 0;
    unsigned poolSteps = 0;
    while (unvisited > 0) {
        Side side = north;
        if (static_cast<unsigned>(row - 1) < static_cast<unsigned>(rows - 2)
            && static_cast<unsigned>(col - 1) < static_cast<unsigned>(cols - 2)) {
            if (poolSteps == 0) {
                pool = random.next();
                poolSteps = 32;
            }
            side = static_cast<Side>(pool & 3U);
            pool >>= 2U;
            --poolSteps;
        } else {
            const SidesOfMask& ways = sidesOnGrid(row, col, rows, cols);
            side = ways.sides[random.pick(ways.count)];
        }
        const Step& step = steps.across[side];
        const CellIndex next = cell + static_cast<CellIndex>(step.cell);
        if ((bits[next] & visited) == 0) {
            bits[next] |= visited;
            carved.open(cell, side);
            --unvisited;
        }
        cell = next;
        row += step.row;
        col += step.col;
    }
    sharedRandom = random;
}

void carveAldousBroder(CarvedSides& carved, Random& random, const CarveSettings& /*settings*/)
{
    if (carved.rows == 1 || carved.cols == 1)
        carveOnlyTree(carved);
    else
        carveCoveringWalk(carved, random);
}

} // namespace

extern const Algorithm aldousBroderAlgorithm = {
    "aldous-broder",
    "every maze equally likely, by one long random walk",
    carveAldousBroder,
    aldousBroderRefusal,
    true,
    true,
    false,
};
