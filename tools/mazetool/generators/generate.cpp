// Carving by a row of the algorithm table, and braiding. Each generator is a
// loop over explicit arrays (no recursion, so a 4096 x 4096 grid needs no
// deep stack) in a file of its own.
#include "tools/mazetool/generators/generate.h"

#include "maze/grid.h"
#include "maze/row_divider.h"
#include "tools/mazetool/generators/carved_sides.h"
#include "tools/mazetool/support/prefetch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

int openSides(const Cell& cell)
{
    return (cell.north == 0 ? 1 : 0) + (cell.east == 0 ? 1 : 0) + (cell.south == 0 ? 1 : 0) + (cell.west == 0 ? 1 : 0);
}

} // namespace

void carvePerfect(CarvedSides& carved, const Algorithm& algorithm, Random& random, const CarveSettings& settings)
{
    if (carved.size() > 0)
        algorithm.carve(carved, random, settings);
}

void carvePerfectMaze(Maze& maze, const Algorithm& algorithm, Random& random, const CarveSettings& settings)
{
    if (cellBlock(maze) == nullptr)
        return;
    CarvedSides carved(maze.rows, maze.cols);
    carvePerfect(carved, algorithm, random, settings);
    writeCarvedCells(carved, maze);
    if (algorithm.ends != nullptr)
        algorithm.ends(carved, maze.startRow, maze.startCol, maze.goalRow, maze.goalCol);
}

void braid(Maze& maze, double fraction, Random& random)
{
    const Grid grid(maze);
    const RowDivider divider(maze.cols);
    const Steps steps(maze.cols);
    Cell* block = cellBlock(maze);
    auto isDeadEnd = [&](CellIndex cell) { return openSides(block[cell]) == 1; };
    std::vector<CellIndex> deadEnds;
    for (CellIndex cell = 0; cell < grid.size(); ++cell) {
        if (isDeadEnd(cell))
            deadEnds.push_back(cell);
    }
    shuffle(deadEnds.data(), deadEnds.size(), random);
    const auto target = static_cast<std::size_t>(std::floor(fraction * static_cast<double>(deadEnds.size()) + 0.5));
    constexpr std::size_t ahead = 16;
    for (std::size_t i = 0; i < target && i < deadEnds.size(); ++i) {
        if (i + ahead < deadEnds.size()) {
            const CellIndex later = deadEnds[i + ahead];
            prefetchForWrite(block + later);
            if (later >= static_cast<CellIndex>(maze.cols))
                prefetchForWrite(block + later - maze.cols);
            if (later + static_cast<CellIndex>(maze.cols) < grid.size())
                prefetchForWrite(block + later + maze.cols);
        }
        const CellIndex cell = deadEnds[i];
        if (!isDeadEnd(cell))
            continue; // opened already from a neighbouring dead end
        const int row = divider.rowOf(cell);
        const int col = divider.colOf(cell);
        const bool inside[4] = { (row > 0), (col < maze.cols - 1), (row < maze.rows - 1), (col > 0) };
        auto across = [&](Side side) { return cell + static_cast<CellIndex>(steps.across[side].cell); };
        Side choices[4] {};
        int count = 0;
        for (bool wantDeadEnd : { true, false }) {
            for (Side side : allSides) {
                if (wallOf(block[cell], side) != 0 && inside[side] && (!wantDeadEnd || isDeadEnd(across(side))))
                    choices[count++] = side;
            }
            if (count > 0)
                break;
        }
        if (count > 0) {
            const Side side = choices[random.pick(count)];
            openPassage(block, cell, side, across(side));
        }
    }
}
