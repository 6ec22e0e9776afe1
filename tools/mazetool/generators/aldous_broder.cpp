// Aldous-Broder: a random walk over the whole grid, from a random cell,
// that opens the side it crosses each time it enters a cell for the first
// time. Every perfect maze of the grid is equally likely (the first-entry
// sides of a random walk form a uniform spanning tree), as with wilson,
// but the walk must cover the grid, which takes far longer than Wilson's
// loop-erased walks: about n (ln n)^2 / 2 steps on a square of n cells.
#include "tools/mazetool/generators/algorithm.h"
#include "tools/mazetool/generators/carved_sides.h"
#include "tools/mazetool/generators/neighbour_marks.h"

#include "maze/row_divider.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr unsigned char visited = 4;

void carveOnlyTree(CarvedSides& carved)
{
    const unsigned char open = carved.rows == 1 ? CarvedSides::eastOpen : CarvedSides::southOpen;
    for (CellIndex cell = 0; cell + 1 < carved.size(); ++cell)
        carved.bits[cell] = open;
}

void carveCoveringWalk(CarvedSides& carved, Random& sharedRandom)
{
    Random random = sharedRandom;
    unsigned char* const bits = carved.bits.data();
    const int rows = carved.rows;
    const int cols = carved.cols;
    const Steps steps(cols);
    const RowDivider divider(cols);
    CellIndex cell = static_cast<CellIndex>(random.below(carved.size()));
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
            const unsigned border = (row == 0 ? 1U << north : 0U) | (col == cols - 1 ? 1U << east : 0U)
                | (row == rows - 1 ? 1U << south : 0U) | (col == 0 ? 1U << west : 0U);
            const SidesOfMask& ways = sideMasks.byMask[border ^ 15U];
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

const Algorithm aldousBroderAlgorithm = {
    "aldous-broder",
    "every maze equally likely, by one long random walk",
    carveAldousBroder,
    nullptr,
    true,
    true,
    false,
};
