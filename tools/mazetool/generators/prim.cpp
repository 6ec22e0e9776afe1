// Prim's algorithm on a grid without weights: the tree grows from a random
// cell by adding, each step, a cell drawn at random from its frontier (the
// cells next to the tree), joined to a random neighbour in the tree. The
// tree spreads out evenly from where it started, like a blot: many short
// dead ends, and short ways from the first cell to every other.
//
// The frontier is an array in no order, a cell drawn from it replaced by
// its last entry; a mark in each cell's byte says whether it is in the
// frontier already, so each cell enters it once.
#include "tools/mazetool/generators/algorithm.h"
#include "tools/mazetool/generators/carved_sides.h"
#include "tools/mazetool/generators/neighbour_marks.h"

#include "maze/row_divider.h"

namespace {

constexpr unsigned char inTree = 4;
constexpr unsigned char inFrontier = 8;

void carvePrim(CarvedSides& carved, Random& sharedRandom, const CarveSettings& /*settings*/)
{
    Random random = sharedRandom;
    unsigned char* const bits = carved.bits.data();
    const int rows = carved.rows;
    const int cols = carved.cols;
    const auto rowLength = static_cast<CellIndex>(cols);
    const RowDivider divider(cols);
    // At most every cell but the first; pages the frontier never reaches
    // are never touched.
    BigArray<CellIndex> frontierBlock(carved.bits.size());
    CellIndex* const frontier = frontierBlock.data();
    std::size_t waiting = 0;

    auto grow = [&](CellIndex cell, int row, int col) {
        bits[cell] = static_cast<unsigned char>((bits[cell] & ~unsigned { inFrontier }) | inTree);
        auto offer = [&](bool inside, CellIndex neighbour) {
            if (inside && (bits[neighbour] & (inTree | inFrontier)) == 0) {
                bits[neighbour] |= inFrontier;
                frontier[waiting++] = neighbour;
            }
        };
        offer(row > 0, cell - rowLength);
        offer(col < cols - 1, cell + 1);
        offer(row < rows - 1, cell + rowLength);
        offer(col > 0, cell - 1);
    };

    const auto first = static_cast<CellIndex>(random.below(carved.size()));
    grow(first, divider.rowOf(first), divider.colOf(first));
    while (waiting > 0) {
        const auto drawn = static_cast<std::size_t>(random.below(waiting));
        const CellIndex cell = frontier[drawn];
        frontier[drawn] = frontier[--waiting];
        const int row = divider.rowOf(cell);
        const int col = divider.colOf(cell);
        // Border sides read the cell's own mark: it is not in the tree yet.
        const SidesOfMask& joins = sideMasks.byMask[markedSides(bits, cell, row, col, rows, cols, inTree)];
        carved.open(cell, joins.sides[random.pick(joins.count)]);
        grow(cell, row, col);
    }
    sharedRandom = random;
}

} // namespace

const Algorithm primAlgorithm = {
    "prim",
    "spreads evenly from one cell, many short dead ends",
    carvePrim,
    nullptr,
    true,
    false,
    false,
};
