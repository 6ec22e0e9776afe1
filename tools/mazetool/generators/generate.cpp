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

bool isDeadEnd(const Cell* block, CellIndex cell)
{
    return openSides(block[cell]) == 1;
}

std::vector<CellIndex> deadEndsOf(const Cell* block, CellIndex size)
{
    std::vector<CellIndex> deadEnds;
    for (CellIndex cell = 0; cell < size; ++cell) {
        if (isDeadEnd(block, cell))
            deadEnds.push_back(cell);
    }
    return deadEnds;
}

// Fetches a dead end's cell and the rows above and below it a few dead ends
// before its turn: they are all over a large grid, each a cache miss.
[[gnu::always_inline]] inline void prefetchAround(Cell* block, CellIndex cell, int cols, CellIndex size)
{
    prefetchForWrite(block + cell);
    if (cell >= static_cast<CellIndex>(cols))
        prefetchForWrite(block + cell - cols);
    if (cell + static_cast<CellIndex>(cols) < size)
        prefetchForWrite(block + cell + cols);
}

struct WallChoices {
    Side sides[4] {};
    int count = 0;
};

// The walls of dead end `cell` that braiding may open: those onto a
// neighbouring dead end, which opening joins up too, else any wall but the
// grid's border. `inside` says which sides have a neighbour.
[[gnu::always_inline]] inline WallChoices wallsToOpen(
    const Cell* block, CellIndex cell, const bool (&inside)[4], const Steps& steps)
{
    WallChoices choices;
    for (bool wantDeadEnd : { true, false }) {
        for (Side side : allSides) {
            const CellIndex across = cell + static_cast<CellIndex>(steps.across[side].cell);
            if (wallOf(block[cell], side) != 0 && inside[side] && (!wantDeadEnd || isDeadEnd(block, across)))
                choices.sides[choices.count++] = side;
        }
        if (choices.count > 0)
            break;
    }
    return choices;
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
    std::vector<CellIndex> deadEnds = deadEndsOf(block, grid.size());
    shuffle(deadEnds.data(), deadEnds.size(), random);
    const auto target = static_cast<std::size_t>(std::floor(fraction * static_cast<double>(deadEnds.size()) + 0.5));
    constexpr std::size_t ahead = 16;
    for (std::size_t i = 0; i < target && i < deadEnds.size(); ++i) {
        if (i + ahead < deadEnds.size())
            prefetchAround(block, deadEnds[i + ahead], maze.cols, grid.size());
        const CellIndex cell = deadEnds[i];
        if (!isDeadEnd(block, cell))
            continue; // opened already from a neighbouring dead end
        const int row = divider.rowOf(cell);
        const int col = divider.colOf(cell);
        const bool inside[4] = { (row > 0), (col < maze.cols - 1), (row < maze.rows - 1), (col > 0) };
        const WallChoices choices = wallsToOpen(block, cell, inside, steps);
        if (choices.count > 0) {
            const Side side = choices.sides[random.pick(choices.count)];
            openPassage(block, cell, side, cell + static_cast<CellIndex>(steps.across[side].cell));
        }
    }
}
