// Hunt-and-kill: a walk from the top-left cell carves into a random
// unvisited neighbour until it has none; then the hunt takes the first
// unvisited cell in reading order, joins it to a random visited neighbour
// and walks on from there. Long winding corridors with few dead ends, like
// the backtracker's, but with no trail to keep: the walk never backs up.
//
// The hunt never looks twice at a cell: every cell before its cursor is
// visited, so the first unvisited cell always has a visited neighbour (the
// one north of it, or the one west of it), and the cursor only moves on.
#include "tools/mazetool/generators/algorithm.h"
#include "tools/mazetool/generators/carved_sides.h"
#include "tools/mazetool/generators/neighbour_marks.h"

namespace {

void carveHuntAndKill(CarvedSides& carved, Random& sharedRandom, const CarveSettings& /*settings*/)
{
    Random random = sharedRandom;
    constexpr unsigned char visited = 4;
    unsigned char* const bits = carved.bits.data();
    const int rows = carved.rows;
    const int cols = carved.cols;
    const CellIndex size = carved.size();
    const Steps steps(cols);

    CellIndex cell = 0;
    int row = 0;
    int col = 0;
    bits[cell] |= visited;
    CellIndex cursor = 0; // every cell before it is visited
    int cursorRow = 0;
    int cursorCol = 0;
    for (;;) {
        const unsigned free = freeSides(bits, cell, row, col, rows, cols, visited);
        if (free != 0) {
            const SidesOfMask& choices = sideMasks.byMask[free];
            const Side side = choices.sides[random.pick(choices.count)];
            carved.open(cell, side);
            const Step& step = steps.across[side];
            cell += static_cast<CellIndex>(step.cell);
            row += step.row;
            col += step.col;
            bits[cell] |= visited;
            continue;
        }
        while (cursor < size && (bits[cursor] & visited) != 0) {
            ++cursor;
            if (++cursorCol == cols) {
                cursorCol = 0;
                ++cursorRow;
            }
        }
        if (cursor == size)
            break;
        cell = cursor;
        row = cursorRow;
        col = cursorCol;
        // Border sides read the cell's own mark, which it lacks yet.
        const SidesOfMask& choices = sideMasks.byMask[markedSides(bits, cell, row, col, rows, cols, visited)];
        carved.open(cell, choices.sides[random.pick(choices.count)]);
        bits[cell] |= visited;
    }
    sharedRandom = random;
}

} // namespace

extern const Algorithm huntAndKillAlgorithm = {
    "hunt-and-kill",
    "long winding corridors, few dead ends",
    carveHuntAndKill,
    nullptr,
    true,
    false,
    false,
};
