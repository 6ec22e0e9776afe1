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
constexpr std::size_t ahead = 4; // random picks drawn before their turn, a power of two

// The cells that may still grow, [head, tail) of an array with room for
// every cell (and the picks set aside from the tail, which go back there).
class GrowingList {
public:
    explicit GrowingList(CellIndex* cells)
        : cells_(cells)
    {
    }

    bool empty() const { return head_ == tail_; }
    std::size_t head() const { return head_; }
    std::size_t tail() const { return tail_; }
    std::size_t size() const { return tail_ - head_; }
    CellIndex operator[](std::size_t at) const { return cells_[at]; }

    void pushTail(CellIndex cell) { cells_[tail_++] = cell; }
    void pushHead(CellIndex cell) { cells_[--head_] = cell; }

    // Takes the cell at `at` out of the list, putting the head cell in its
    // place unless it is the tail's; true when it was the tail's.
    bool takeOut(std::size_t at)
    {
        if (at == tail_ - 1) {
            --tail_;
            return true;
        }
        cells_[at] = cells_[head_];
        ++head_;
        return false;
    }

private:
    CellIndex* cells_ = nullptr;
    std::size_t head_ = 0;
    std::size_t tail_ = 0;
};

// A cell picked to carve from: one at an end of the list stays there, at
// `at`, while it is carved from; one set aside remembers the end it was
// taken from, to go back there.
struct Pick {
    CellIndex cell = 0;
    std::size_t at = 0;
    bool fromTail = false;
};

// The random picks drawn ahead, oldest first.
class SetAside {
public:
    bool empty() const { return drawn_ == taken_; }
    bool full() const { return drawn_ - taken_ == ahead; }
    void put(const Pick& pick) { picks_[drawn_++ % ahead] = pick; }
    Pick take() { return picks_[taken_++ % ahead]; }

private:
    Pick picks_[ahead] {};
    std::size_t drawn_ = 0;
    std::size_t taken_ = 0;
};

// The carved grid, its bytes and shape read once: to the compiler any byte
// written might be one of CarvedSides' own fields, to be read again after
// every write, each step.
struct CarvingGrid {
    explicit CarvingGrid(CarvedSides& carving)
        : carved(carving)
        , bits(carving.bits.data())
        , rows(carving.rows)
        , cols(carving.cols)
        , size(carving.size())
        , divider(carving.cols)
        , steps(carving.cols)
    {
    }

    CarvedSides& carved;
    unsigned char* bits = nullptr;
    int rows = 0;
    int cols = 0;
    CellIndex size = 0;
    RowDivider divider;
    Steps steps;
};

// The steps below run once a cell and are inlined by force: left to
// itself GCC made carveOnward, which both rules' loops call, a call of its
// own, and the carving a tenth slower.

// Draws random picks from the list until `ahead` are set aside, or the list
// is empty, and fetches the byte of each with the rows above and below it.
[[gnu::always_inline]] inline void drawAhead(
    SetAside& aside, GrowingList& list, Random& random, const CarvingGrid& grid)
{
    const auto rowLength = static_cast<CellIndex>(grid.cols);
    while (!aside.full() && !list.empty()) {
        const std::size_t at = list.head() + static_cast<std::size_t>(random.scaledBelow(list.size()));
        const CellIndex cell = list[at];
        aside.put({ cell, 0, list.takeOut(at) });
        prefetchForWrite(grid.bits + cell);
        prefetchForWrite(grid.bits + cell - (cell >= rowLength ? rowLength : 0));
        prefetchForWrite(grid.bits + cell + (cell + rowLength < grid.size ? rowLength : 0));
    }
}

// The cell at the end of the list the rule takes: the head for the oldest,
// else the tail.
[[gnu::always_inline]] inline Pick pickAtEnd(const GrowingList& list, PickRule rule)
{
    Pick pick;
    pick.at = rule == PickRule::oldest ? list.head() : list.tail() - 1;
    pick.cell = list[pick.at];
    return pick;
}

// Carves from `cell` into a random unvisited neighbour and marks it
// visited, as `next`. Returns how many unvisited neighbours `cell` has left
// besides, or -1 when it had none to carve into.
[[gnu::always_inline]] inline int carveOnward(const CarvingGrid& grid, CellIndex cell, Random& random, CellIndex& next)
{
    const int row = grid.divider.rowOf(cell);
    const int col = grid.divider.colOf(cell);
    const unsigned free = freeSides(grid.bits, cell, row, col, grid.rows, grid.cols, visited);
    if (free == 0)
        return -1;
    const SidesOfMask& choices = sideMasks.byMask[free];
    const Side side = choices.sides[random.pick(choices.count)];
    grid.carved.open(cell, side);
    next = cell + static_cast<CellIndex>(grid.steps.across[side].cell);
    grid.bits[next] |= visited;
    return choices.count - 1;
}

// The newest and oldest rules: the cell at the end the rule takes is
// carved from until it has no way left, and leaves then (on carving into
// its last, or on finding the others had taken them), so that no later
// pick of it finds that out.
[[gnu::always_inline]] inline void growFromEnd(
    GrowingList& list, PickRule rule, const CarvingGrid& grid, Random& random)
{
    while (!list.empty()) {
        const Pick picked = pickAtEnd(list, rule);
        CellIndex next = 0;
        const int waysLeft = carveOnward(grid, picked.cell, random, next);
        if (waysLeft <= 0)
            list.takeOut(picked.at);
        if (waysLeft >= 0)
            list.pushTail(next);
    }
}

// After carving from `picked` by the random or mixed rule: a cell at the
// end leaves as in growFromEnd; a cell set aside goes back to its end
// while it has ways left.
[[gnu::always_inline]] inline void keepOrDrop(GrowingList& list, const Pick& picked, bool atRandom, int waysLeft)
{
    if (!atRandom) {
        if (waysLeft <= 0)
            list.takeOut(picked.at);
    } else if (waysLeft > 0) {
        if (picked.fromTail)
            list.pushTail(picked.cell);
        else
            list.pushHead(picked.cell);
    }
}

// The random and mixed rules: a cell set aside, or by the mixed rule's coin
// the newest while the list has one.
[[gnu::always_inline]] inline void growAtRandom(
    GrowingList& list, PickRule rule, const CarvingGrid& grid, Random& random)
{
    CoinFlips coins;
    SetAside aside;
    for (;;) {
        drawAhead(aside, list, random, grid);
        if (list.empty() && aside.empty())
            break;
        const bool atRandom = rule == PickRule::random || list.empty() || coins.flip(random) != 0;
        const Pick picked = atRandom ? aside.take() : pickAtEnd(list, rule);
        CellIndex next = 0;
        const int waysLeft = carveOnward(grid, picked.cell, random, next);
        keepOrDrop(list, picked, atRandom, waysLeft);
        if (waysLeft >= 0)
            list.pushTail(next);
    }
}

void carveGrowingTree(CarvedSides& carved, Random& sharedRandom, const CarveSettings& settings)
{
    Random random = sharedRandom;
    const PickRule rule = settings.pick->rule;
    const CarvingGrid grid(carved);
    BigArray<CellIndex> listBlock(carved.bits.size() + ahead);
    GrowingList list(listBlock.data());

    const auto first = static_cast<CellIndex>(random.below(grid.size));
    grid.bits[first] |= visited;
    list.pushTail(first);
    if (rule == PickRule::random || rule == PickRule::mixed)
        growAtRandom(list, rule, grid, random);
    else
        growFromEnd(list, rule, grid, random);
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
