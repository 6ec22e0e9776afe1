// Every inner side in random order, opened where it joins two parts not yet
// connected: many short dead ends. Which sides end up open depends only on
// that order, so the union-find may be built for speed; in a large grid
// each side's cells are far from the last side's, so they are fetched a
// few sides ahead.
#include "tools/mazetool/generators/algorithm.h"
#include "tools/mazetool/generators/carved_sides.h"
#include "tools/mazetool/support/big_array.h"
#include "tools/mazetool/support/prefetch.h"

#include <cstdint>

namespace {

// Union-find over cells, with path halving and union by rank. A cell's
// entry holds its parent in the low 24 bits (a grid has at most 2^24
// cells) and, for a root, its rank above them, so one load brings both.
class UnionFind {
public:
    explicit UnionFind(CellIndex size)
        : entry_(size)
    {
        for (CellIndex cell = 0; cell < size; ++cell)
            entry_[cell] = cell;
    }

    void prefetch(CellIndex cell) const { prefetchForWrite(&entry_[cell]); }

    // Fetches the parent of `cell`'s parent, for a join a little later.
    void prefetchParent(CellIndex cell) const { prefetch(parentOf(cell)); }

    CellIndex root(CellIndex cell)
    {
        for (;;) {
            const CellIndex parent = parentOf(cell);
            if (parent == cell)
                return cell;
            const CellIndex grandparent = parentOf(parent);
            entry_[cell] = grandparent; // cell is no root: no rank to keep
            cell = grandparent;
        }
    }

    // Joins the sets of a and b; false when they were one set already.
    bool join(CellIndex a, CellIndex b)
    {
        a = root(a);
        b = root(b);
        if (a == b)
            return false;
        std::uint32_t rankA = entry_[a] >> parentBits;
        std::uint32_t rankB = entry_[b] >> parentBits;
        if (rankA < rankB) {
            std::swap(a, b);
            std::swap(rankA, rankB);
        }
        entry_[b] = a;
        if (rankA == rankB)
            entry_[a] = a | (rankA + 1) << parentBits;
        return true;
    }

private:
    static constexpr unsigned parentBits = 24;
    static constexpr std::uint32_t parentMask = (std::uint32_t { 1 } << parentBits) - 1;
    static_assert(Maze::maxCells <= parentMask + 1LL, "a cell index fits the parent bits");

    CellIndex parentOf(CellIndex cell) const { return entry_[cell] & parentMask; }

    BigArray<std::uint32_t> entry_;
};

void carveKruskal(CarvedSides& carved, Random& random, const CarveSettings& /*settings*/)
{
    const int rows = carved.rows;
    const int cols = carved.cols;
    const auto rowLength = static_cast<CellIndex>(cols);
    // An inner side as cell * 2 + 0 for its east side, + 1 for its south side.
    BigArray<std::uint32_t> sides(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols - 1)
        + static_cast<std::size_t>(rows - 1) * static_cast<std::size_t>(cols));
    std::size_t count = 0;
    CellIndex cell = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c, ++cell) {
            if (c < cols - 1)
                sides[count++] = cell * 2;
            if (r < rows - 1)
                sides[count++] = cell * 2 + 1;
        }
    }
    // count == sides.size(): every inner side is written above. What follows
    // goes by count, so that clang's static analyzer sees that each entry it
    // reads was written.
    shuffle(sides.data(), count, random);

    // Two stages ahead: the cells' entries, then their parents' entries.
    constexpr std::size_t ahead = 32;
    auto cellsOf = [rowLength](std::uint32_t inner, CellIndex& first, CellIndex& second) {
        first = inner / 2;
        second = first + ((inner & 1U) != 0 ? rowLength : 1);
    };
    UnionFind unionFind(carved.size());
    const CellIndex tree = carved.size() - 1; // passages in a perfect maze
    CellIndex passages = 0;
    for (std::size_t i = 0; i < count && passages < tree; ++i) {
        if (i + 2 * ahead < count) {
            CellIndex first = 0;
            CellIndex second = 0;
            cellsOf(sides[i + 2 * ahead], first, second);
            unionFind.prefetch(first);
            unionFind.prefetch(second);
            prefetchForWrite(&carved.bits[first]);
        }
        if (i + ahead < count) {
            CellIndex first = 0;
            CellIndex second = 0;
            cellsOf(sides[i + ahead], first, second);
            unionFind.prefetchParent(first);
            unionFind.prefetchParent(second);
        }
        CellIndex first = 0;
        CellIndex second = 0;
        // The analyzer cannot tell that the loop above filled every side.
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
        cellsOf(sides[i], first, second);
        if (unionFind.join(first, second)) {
            carved.bits[first] |= (sides[i] & 1U) != 0 ? CarvedSides::southOpen : CarvedSides::eastOpen;
            ++passages;
        }
    }
}

} // namespace

extern const Algorithm kruskalAlgorithm = {
    "kruskal",
    "many short dead ends",
    carveKruskal,
    nullptr,
    true,
    false,
    false,
};
