// A carved maze as the generator tests read it: the open passages of a
// CarvedSides grid by cell and side, whether it is a perfect maze, and the
// carving of a row of the algorithm table (with each pick where a row takes
// one) from a seed, exactly as gen does.
#pragma once

#include "tools/mazetool/generators/algorithm.h"
#include "tools/mazetool/generators/generate.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

// One way to carve: a row of the table, and the pick it is told.
struct Carving {
    const Algorithm* algorithm = nullptr;
    const GrowingTreePick* pick = nullptr; // the default when the row takes none

    std::string name() const
    {
        std::string text = algorithm->name;
        if (algorithm->takesPick)
            text += std::string("-") + pick->name;
        for (char& c : text)
            c = c == '-' ? '_' : c; // GoogleTest names are identifiers
        return text;
    }
};

// Every row of the table, once for each pick of a row that takes one.
// Every carving of the algorithms that promise a perfect maze (the table's
// `perfect`; a contest maze has loops on purpose).
inline std::vector<Carving> everyCarving()
{
    std::vector<Carving> all;
    for (const Algorithm* algorithm : algorithms()) {
        if (!algorithm->perfect)
            continue;
        if (!algorithm->takesPick) {
            all.push_back({ algorithm, growingTreePicks().front() });
            continue;
        }
        for (const GrowingTreePick* pick : growingTreePicks())
            all.push_back({ algorithm, pick });
    }
    return all;
}

// A test name for each carving of a parameterised test.
inline std::string carvingName(const testing::TestParamInfo<Carving>& info)
{
    return info.param.name();
}

// The passages of a carved grid, read back by cell and side.
class CarvedMaze {
public:
    CarvedMaze(const Carving& carving, int rows, int cols, std::uint64_t seed)
        : sides_(rows, cols)
    {
        CarveSettings settings;
        settings.pick = carving.pick;
        Random random(seed);
        carvePerfect(sides_, *carving.algorithm, random, settings);
    }

    int rows() const { return sides_.rows; }
    int cols() const { return sides_.cols; }
    CellIndex cells() const { return sides_.size(); }
    CellIndex index(int row, int col) const { return static_cast<CellIndex>(row * sides_.cols + col); }
    const CarvedSides& sides() const { return sides_; }

    bool eastOpen(int row, int col) const { return (bits(row, col) & CarvedSides::eastOpen) != 0; }
    bool southOpen(int row, int col) const { return (bits(row, col) & CarvedSides::southOpen) != 0; }
    bool open(int row, int col, Side side) const
    {
        switch (side) {
        case north:
            return row > 0 && southOpen(row - 1, col);
        case east:
            return eastOpen(row, col);
        case south:
            return southOpen(row, col);
        case west:
            return col > 0 && eastOpen(row, col - 1);
        }
        return false; // every side is a case above
    }
    int openSides(int row, int col) const
    {
        int count = 0;
        for (Side side : allSides)
            count += open(row, col, side) ? 1 : 0;
        return count;
    }

    // The number of steps from `from` to every cell along the passages; -1
    // for a cell that cannot be reached.
    std::vector<int> distancesFrom(CellIndex from) const
    {
        std::vector<int> distance(cells(), -1);
        std::vector<CellIndex> queue { from };
        distance[from] = 0;
        for (std::size_t next = 0; next < queue.size(); ++next) {
            const CellIndex cell = queue[next];
            const int r = static_cast<int>(cell) / cols();
            const int c = static_cast<int>(cell) % cols();
            const CellIndex across[4]
                = { cell - static_cast<CellIndex>(cols()), cell + 1, cell + static_cast<CellIndex>(cols()), cell - 1 };
            for (Side side : allSides) {
                if (open(r, c, side) && distance[across[side]] < 0) {
                    distance[across[side]] = distance[cell] + 1;
                    queue.push_back(across[side]);
                }
            }
        }
        return distance;
    }

    // What is wrong with it as a perfect maze with a closed border; empty
    // when nothing is: passages one fewer than the cells, all joined.
    std::string imperfection() const
    {
        std::vector<CellIndex> parent(cells());
        std::iota(parent.begin(), parent.end(), 0);
        auto root = [&parent](CellIndex cell) {
            while (parent[cell] != cell)
                cell = parent[cell] = parent[parent[cell]];
            return cell;
        };
        std::uint64_t passages = 0;
        for (int r = 0; r < rows(); ++r) {
            for (int c = 0; c < cols(); ++c) {
                for (Side side : { east, south }) {
                    if (!open(r, c, side))
                        continue;
                    const bool inside = side == east ? c + 1 < cols() : r + 1 < rows();
                    if (!inside)
                        return "an open border side";
                    ++passages;
                    const CellIndex a = root(index(r, c));
                    const CellIndex b = root(side == east ? index(r, c + 1) : index(r + 1, c));
                    if (a == b)
                        return "a loop";
                    parent[a] = b;
                }
            }
        }
        if (passages + 1 != cells())
            return std::to_string(passages) + " passages for " + std::to_string(cells()) + " cells";
        return "";
    }

private:
    // The carvers keep marks of their own above the two side bits.
    unsigned bits(int row, int col) const { return sides_.bits[index(row, col)] & 3U; }

    CarvedSides sides_;
};
