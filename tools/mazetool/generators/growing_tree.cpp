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
// pick finds it has none left.
//
// A random pick is drawn `ahead` picks before it is carved from, uniformly
// from the list as it stands then (scaled from its draw, not divided:
// Random::scaledBelow), and the cell is set aside meanwhile, out of the
// list so that nothing else takes it: its byte and the rows above and
// below it are fetched while the cells before it are carved, which in a
// large grid would each be a cache miss. Carved from, it goes back to the
// end it was taken from.
#include "tools/mazetool/generators/algorithm.h"
#include "tools/mazetool/generators/carved_sides.h"
#include "tools/mazetool/generators/neighbour_marks.h"
#include "tools/mazetool/support/prefetch.h"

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
    const auto rowLength = static_cast<CellIndex>(cols);
    const CellIndex size = carved.size();
    const RowDivider divider(cols);
    const Steps steps(cols);
    constexpr std::size_t ahead = 4; // a power of two
    // Every cell joins once; a cell set aside from the tail goes back there.
    BigArray<CellIndex> listBlock(carved.bits.size() + ahead);
    CellIndex* const list = listBlock.data();
    std::size_t head = 0;
    std::size_t tail = 0;
    // Takes the cell at `at` out of the list; true when it was the tail's.
    auto takeOut = [&](std::size_t at) {
        if (at == tail - 1) {
            --tail;
            return true;
        }
        list[at] = list[head];
        ++head;
        return false;
    };

    struct SetAside {
        CellIndex cell;
        bool fromTail;
    };
    SetAside aside[ahead] {};
    std::size_t drawn = 0;
    std::size_t taken = 0;
    auto setAside = [&] {
        while (drawn - taken < ahead && head < tail) {
            const std::size_t at = head + static_cast<std::size_t>(random.scaledBelow(tail - head));
            const CellIndex cell = list[at];
            aside[drawn++ % ahead] = { cell, takeOut(at) };
            prefetchForWrite(bits + cell);
            prefetchForWrite(bits + cell - (cell >= rowLength ? rowLength : 0));
            prefetchForWrite(bits + cell + (cell + rowLength < size ? rowLength : 0));
        }
    };

    const auto first = static_cast<CellIndex>(random.below(size));
    bits[first] |= visited;
    list[tail++] = first;
    const bool picksAtRandom = rule == PickRule::random || rule == PickRule::mixed;
    for (;;) {
        if (picksAtRandom)
            setAside();
        if (head == tail && drawn == taken)
            break;
        // The cell to carve from: one set aside, or the one at an end of
        // the list, which stays there while it has ways left.
        const bool atRandom
            = rule == PickRule::random || (rule == PickRule::mixed && (head == tail || coins.flip(random) != 0));
        SetAside picked {};
        std::size_t at = 0;
        if (atRandom) {
            picked = aside[taken++ % ahead];
        } else {
            at = rule == PickRule::oldest ? head : tail - 1;
            picked.cell = list[at];
        }
        const CellIndex cell = picked.cell;
        const int row = divider.rowOf(cell);
        const int col = divider.colOf(cell);
        const unsigned free = freeSides(bits, cell, row, col, rows, cols, visited);
        unsigned waysLeft = 0;
        if (free != 0) {
            const SidesOfMask& choices = sideMasks.byMask[free];
            const Side side = choices.sides[random.pick(choices.count)];
            carved.open(cell, side);
            const CellIndex next = cell + static_cast<CellIndex>(steps.across[side].cell);
            bits[next] |= visited;
            waysLeft = static_cast<unsigned>(choices.count - 1);
            // A cell that used its last way leaves now, before its
            // neighbour joins: a later pick of it would only find that out.
            if (waysLeft == 0 && !atRandom)
                takeOut(at);
            if (waysLeft > 0 && atRandom) {
                if (picked.fromTail)
                    list[tail++] = cell;
                else
                    list[--head] = cell;
            }
            list[tail++] = next;
        } else if (!atRandom) {
            takeOut(at); // its last ways were taken from other cells
        }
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

extern const Algorithm growingTreeAlgorithm = {
    "growing-tree",
    "as --pick says, from winding corridors to many dead ends",
    carveGrowingTree,
    nullptr,
    true,
    false,
    true,
};
