// The three generators and braiding. Each is a loop over explicit arrays:
// no recursion, so a 4096 x 4096 grid needs no deep stack.
#include "tools/mazetool/generators/generate.h"

#include "maze/grid.h"

#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

namespace {

// The sides of `cell` that lead to a neighbour for which `wanted` holds.
template <typename Wanted>
int sidesWhere(const Grid& grid, CellIndex cell, Wanted wanted, Side (&found)[4])
{
    int count = 0;
    for (Side side : allSides) {
        CellIndex other = 0;
        if (grid.neighbour(cell, side, other) && wanted(other))
            found[count++] = side;
    }
    return count;
}

// Depth first from a random cell, carving into a random unvisited neighbour
// and backing up when there is none: long winding corridors.
void carveBacktracker(Maze& maze, const Grid& grid, Random& random)
{
    std::vector<unsigned char> visited(grid.size(), 0);
    std::vector<CellIndex> trail;
    const auto first = static_cast<CellIndex>(random.below(grid.size()));
    visited[first] = 1;
    trail.push_back(first);
    while (!trail.empty()) {
        const CellIndex cell = trail.back();
        Side choices[4] {};
        const int count = sidesWhere(
            grid, cell, [&](CellIndex other) { return visited[other] == 0; }, choices);
        if (count == 0) {
            trail.pop_back();
            continue;
        }
        const Side side = choices[random.below(static_cast<std::uint64_t>(count))];
        CellIndex next = 0;
        grid.neighbour(cell, side, next);
        openPassage(maze, grid, cell, side);
        visited[next] = 1;
        trail.push_back(next);
    }
}

// Union-find over cells, with path halving and union by rank.
class Joins {
public:
    explicit Joins(CellIndex size)
        : parent_(size)
        , rank_(size, 0)
    {
        std::iota(parent_.begin(), parent_.end(), CellIndex {0});
    }

    CellIndex root(CellIndex cell)
    {
        while (parent_[cell] != cell) {
            parent_[cell] = parent_[parent_[cell]];
            cell = parent_[cell];
        }
        return cell;
    }

    // Joins the sets of a and b; false when they were one set already.
    bool join(CellIndex a, CellIndex b)
    {
        a = root(a);
        b = root(b);
        if (a == b)
            return false;
        if (rank_[a] < rank_[b])
            std::swap(a, b);
        parent_[b] = a;
        if (rank_[a] == rank_[b])
            ++rank_[a];
        return true;
    }

private:
    std::vector<CellIndex> parent_;
    std::vector<unsigned char> rank_;
};

// Every inner side in random order, opened where it joins two parts not
// yet connected: many short dead ends.
void carveKruskal(Maze& maze, const Grid& grid, Random& random)
{
    // An inner side as cell * 2 + 0 for its east side, + 1 for its south side.
    std::vector<std::uint32_t> sides;
    sides.reserve(static_cast<std::size_t>(grid.size()) * 2);
    for (CellIndex cell = 0; cell < grid.size(); ++cell) {
        if (grid.colOf(cell) < grid.cols - 1)
            sides.push_back(cell * 2);
        if (grid.rowOf(cell) < grid.rows - 1)
            sides.push_back(cell * 2 + 1);
    }
    shuffle(sides.data(), sides.size(), random);
    Joins joins(grid.size());
    CellIndex passages = 0;
    for (std::uint32_t inner : sides) {
        if (passages == grid.size() - 1)
            break;
        const CellIndex cell = inner / 2;
        const Side side = inner % 2 == 0 ? east : south;
        CellIndex other = 0;
        grid.neighbour(cell, side, other);
        if (joins.join(cell, other)) {
            openPassage(maze, grid, cell, side);
            ++passages;
        }
    }
}

// Loop-erased random walks into a growing tree: every perfect maze of the
// grid is equally likely.
void carveWilson(Maze& maze, const Grid& grid, Random& random)
{
    std::vector<unsigned char> inTree(grid.size(), 0);
    // The side a walk last left each cell by; walking over a cell again
    // overwrites it, which erases the loop the walk made.
    std::vector<unsigned char> heading(grid.size(), 0);
    inTree[random.below(grid.size())] = 1;
    auto always = [](CellIndex) { return true; };
    for (CellIndex begin = 0; begin < grid.size(); ++begin) {
        CellIndex cell = begin;
        while (inTree[cell] == 0) {
            Side choices[4] {};
            const int count = sidesWhere(grid, cell, always, choices);
            const Side side = choices[random.below(static_cast<std::uint64_t>(count))];
            heading[cell] = static_cast<unsigned char>(side);
            grid.neighbour(cell, side, cell);
        }
        cell = begin;
        while (inTree[cell] == 0) {
            const auto side = static_cast<Side>(heading[cell]);
            inTree[cell] = 1;
            openPassage(maze, grid, cell, side);
            grid.neighbour(cell, side, cell);
        }
    }
}

int openSides(const Cell& cell)
{
    return (cell.north == 0) + (cell.east == 0) + (cell.south == 0) + (cell.west == 0);
}

} // namespace

bool parseAlgorithm(const std::string& name, Algorithm& algorithm)
{
    static const struct {
        const char* name;
        Algorithm algorithm;
    } names[] = {
        {"backtracker", Algorithm::backtracker},
        {"kruskal", Algorithm::kruskal},
        {"wilson", Algorithm::wilson},
    };
    for (const auto& entry : names) {
        if (name == entry.name) {
            algorithm = entry.algorithm;
            return true;
        }
    }
    return false;
}

void carvePerfectMaze(Maze& maze, Algorithm algorithm, Random& random)
{
    closeAllSides(maze);
    const Grid grid(maze);
    if (grid.size() == 0)
        return;
    switch (algorithm) {
    case Algorithm::backtracker:
        carveBacktracker(maze, grid, random);
        break;
    case Algorithm::kruskal:
        carveKruskal(maze, grid, random);
        break;
    case Algorithm::wilson:
        carveWilson(maze, grid, random);
        break;
    }
}

void braid(Maze& maze, double fraction, Random& random)
{
    const Grid grid(maze);
    Cell* block = cellBlock(maze);
    auto isDeadEnd = [&](CellIndex cell) { return openSides(block[cell]) == 1; };
    std::vector<CellIndex> deadEnds;
    for (CellIndex cell = 0; cell < grid.size(); ++cell) {
        if (isDeadEnd(cell))
            deadEnds.push_back(cell);
    }
    shuffle(deadEnds.data(), deadEnds.size(), random);
    const auto target = static_cast<std::size_t>(
        std::floor(fraction * static_cast<double>(deadEnds.size()) + 0.5));
    for (std::size_t i = 0; i < target && i < deadEnds.size(); ++i) {
        const CellIndex cell = deadEnds[i];
        if (!isDeadEnd(cell))
            continue; // opened already from a neighbouring dead end
        auto closedToward = [&](Side side) { return wallOf(block[cell], side) != 0; };
        Side choices[4] {};
        int count = 0;
        for (bool wantDeadEnd : {true, false}) {
            for (Side side : allSides) {
                CellIndex other = 0;
                if (closedToward(side) && grid.neighbour(cell, side, other)
                    && (!wantDeadEnd || isDeadEnd(other)))
                    choices[count++] = side;
            }
            if (count > 0)
                break;
        }
        if (count > 0)
            openPassage(maze, grid, cell, choices[random.below(static_cast<std::uint64_t>(count))]);
    }
}
