// Prim's algorithm on a grid without weights: the tree grows from a random
// cell by adding, each step, a cell drawn at random from its frontier (the
// cells next to the tree), joined to a random neighbour in the tree. The
// tree spreads out evenly from where it started, like a blot: many short
// dead ends, and short ways from the first cell to every other.
//
// The frontier is an array in no order, a cell drawn from it replaced by
// its last entry; a mark in each cell's byte says whether it is in the
// frontier already, so each cell enters it once. A cell is drawn `ahead`
// steps before it joins the tree, from the frontier as it stands then, and
// waits in a short queue: meanwhile its byte and the rows above and below
// it are fetched, which in a large grid would each be a cache miss (1.3x
// faster at 4000 x 4000 than joining each cell as it is drawn). A drawn
// cell keeps its neighbour in the tree, so it can always join.
#include "tools/mazetool/generators/algorithm.h"
#include "tools/mazetool/generators/carved_sides.h"
#include "tools/mazetool/generators/neighbour_marks.h"

#include "maze/row_divider.h"
#include "tools/mazetool/support/prefetch.h"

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
    // At most every cell but the first, and a place past the end; pages the
    // frontier never reaches are never touched.
    BigArray<CellIndex> frontierBlock(carved.bits.size());
    CellIndex* const frontier = frontierBlock.data();
    std::size_t waiting = 0;

    // Adds the cell to the tree and its neighbours that are in neither to
    // the frontier. Whether a neighbour is new is as good as random, so it
    // is added without a branch: written past the frontier's end always,
    // the end moved on only for a new one. A side on the border offers the
    // cell itself, which is in the tree.
    auto grow = [&](CellIndex cell, int row, int col) {
        bits[cell] = static_cast<unsigned char>((bits[cell] & ~unsigned { inFrontier }) | inTree);
        auto offer = [&](CellIndex neighbour) {
            const unsigned fresh = (bits[neighbour] & (inTree | inFrontier)) == 0 ? 1U : 0U;
            bits[neighbour] = static_cast<unsigned char>(bits[neighbour] | fresh * inFrontier);
            frontier[waiting] = neighbour;
            waiting += fresh;
        };
        offer(row > 0 ? cell - rowLength : cell);
        offer(col < cols - 1 ? cell + 1 : cell);
        offer(row < rows - 1 ? cell + rowLength : cell);
        offer(col > 0 ? cell - 1 : cell);
    };

    const auto first = static_cast<CellIndex>(random.below(carved.size()));
    grow(first, divider.rowOf(first), divider.colOf(first));
    constexpr std::size_t ahead = 4; // a power of two
    CellIndex drawn[ahead] {};
    std::size_t drawnCount = 0; // cells drawn so far
    std::size_t joinedCount = 0; // of those, cells joined to the tree
    auto draw = [&] {
        const auto at = static_cast<std::size_t>(random.below(waiting));
        const CellIndex cell = frontier[at];
        frontier[at] = frontier[--waiting];
        drawn[drawnCount++ % ahead] = cell;
        prefetchForWrite(bits + cell);
        prefetchForWrite(bits + cell - (cell >= rowLength ? rowLength : 0));
        prefetchForWrite(bits + cell + (cell + rowLength < carved.size() ? rowLength : 0));
    };
    for (;;) {
        while (waiting > 0 && drawnCount - joinedCount < ahead)
            draw();
        if (joinedCount == drawnCount)
            break;
        const CellIndex cell = drawn[joinedCount++ % ahead];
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

extern const Algorithm primAlgorithm = {
    "prim",
    "spreads evenly from one cell, many short dead ends",
    carvePrim,
    nullptr,
    true,
    false,
    false,
};
