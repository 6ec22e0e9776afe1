// The growing tree: a list of cells that may still grow, the first one a
// random cell. Each step takes a cell of the list by the pick rule and
// carves into a random unvisited neighbour, which joins the end of the
// list; a cell with none left leaves the list. Taking the newest cell is
// the backtracker's depth-first walk, taking the oldest a breadth-first
// spread from the first cell (every cell as far from it along the maze as
// across the grid), taking any cell at random Prim's even spread, and the
// mixed rule the newest or a random one, by a coin.
//
// The list is [head, tail) of one array of cells: the newest is at the
// tail, the oldest at the head. A cell leaving from between them is
// replaced by the head cell, so neither end changes order and a cell
// leaves in constant time; every cell joins once, so the array needs room
// for every cell and is touched only as far as the list reaches. A cell
// leaves as soon as it carves into its last unvisited neighbour, or when a
// pick finds it has none left; a random pick is scaled from its draw, not
// divided (Random::scaledBelow), since it is made at nearly every step.
#include "tools/mazetool/generators/algorithm.h"
#include "tools/mazetool/generators/carved_sides.h"
#include "tools/mazetool/generators/neighbour_marks.h"

#include "maze/row_divider.h"

namespace {

constexpr unsigned char visited = 4;

void carveGrowingTree(CarvedSides& carved, Random& sharedRandom, const CarveSettings& settings)
{
    Random random = sharedRandom;
    CoinFlips coins;
    const PickRule rule = settings.pick->rule;
    unsigned char* const bits = carved.bits.data();
    const int rows = carved.rows;
    const int cols = carved.cols;
    const RowDivider divider(cols);
    const Steps steps(cols);
    BigArray<CellIndex> listBlock(carved.bits.size());
    CellIndex* const list = listBlock.data();
    std::size_t head = 0;
    std::size_t tail = 0;

    const auto first = static_cast<CellIndex>(random.below(carved.size()));
    bits[first] |= visited;
    list[tail++] = first;
    while (head < tail) {
        std::size_t taken = tail - 1;
        if (rule == PickRule::oldest)
            taken = head;
        else if (rule == PickRule::random || (rule == PickRule::mixed && coins.flip(random) != 0))
            taken = head + static_cast<std::size_t>(random.scaledBelow(tail - head));
        const CellIndex cell = list[taken];
        const int row = divider.rowOf(cell);
        const int col = divider.colOf(cell);
        const unsigned free = freeSides(bits, cell, row, col, rows, cols, visited);
        auto leave = [&] {
            if (taken == tail - 1) {
                --tail;
            } else {
                list[taken] = list[head];
                ++head;
            }
        };
        if (free == 0) {
            leave(); // its last ways were taken from other cells
            continue;
        }
        const SidesOfMask& choices = sideMasks.byMask[free];
        const Side side = choices.sides[random.pick(choices.count)];
        carved.open(cell, side);
        const CellIndex next = cell + static_cast<CellIndex>(steps.across[side].cell);
        bits[next] |= visited;
        // A cell that used its last way leaves now, before its neighbour
        // joins: a later pick of it would only find that out.
        if (choices.count == 1)
            leave();
        list[tail++] = next;
    }
    sharedRandom = random;
}

} // namespace

const std::vector<const GrowingTreePick*>& growingTreePicks()
{
    static const GrowingTreePick mixed
        = { "mixed", "the newest or a random one by a coin, winding corridors with short branches", PickRule::mixed };
    static const GrowingTreePick newest
        = { "newest", "the cell added last, the backtracker's long winding corridors", PickRule::newest };
    static const GrowingTreePick random = { "random", "any of them, short ways from the first cell", PickRule::random };
    static const GrowingTreePick oldest
        = { "oldest", "the cell added first, straight corridors fanning out from the first cell", PickRule::oldest };
    static const std::vector<const GrowingTreePick*> rows = { &mixed, &newest, &random, &oldest };
    return rows;
}

const Algorithm growingTreeAlgorithm = {
    "growing-tree",
    "as --pick says, from winding corridors to many dead ends",
    carveGrowingTree,
    nullptr,
    true,
    false,
    true,
};
