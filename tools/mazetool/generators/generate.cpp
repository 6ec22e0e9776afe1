// Choosing a generator, and braiding. Each generator is a loop over
// explicit arrays (no recursion, so a 4096 x 4096 grid needs no deep stack)
// in a file of its own.
#include "tools/mazetool/generators/generate.h"

#include "maze/grid.h"
#include "maze/row_divider.h"
#include "tools/mazetool/generators/carved_sides.h"
#include "tools/mazetool/support/prefetch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// A grid one cell wide has one perfect maze: every inner side open.
void carveOnlyTree(CarvedSides& carved)
{
    const unsigned char open = carved.rows == 1 ? CarvedSides::eastOpen : CarvedSides::southOpen;
    for (CellIndex cell = 0; cell + 1 < carved.size(); ++cell)
        carved.bits[cell] = open;
}

// Wilson's walks on a grid: about the mean commute time between two cells,
// twice the sides times the resistance between them, which on a strip w
// cells wide is distance / w along it and grows with the log of the
// distance across it. Measured means over seeds are within a factor of two
// of this (5 to 32 steps a cell on squares up to 4000 x 4000, 50 to 700 on
// strips 125 to 500 times longer than wide).
double wilsonStepsEstimate(long long rows, long long cols)
{
    constexpr double pi = 3.14159265358979;
    const auto shortSide = static_cast<double>(std::min(rows, cols));
    const auto longSide = static_cast<double>(std::max(rows, cols));
    const double perCell = 4.0 / 3.0 * longSide / shortSide + 4.0 / pi * std::log(shortSide);
    return perCell * shortSide * longSide;
}

// The longest walk taken: past these, the expected walk grows faster than
// the cells (or, on small grids, is short whatever the shape: about a
// second at the slowest per-step speeds measured).
constexpr double wilsonStepsPerCell = 64;
constexpr double wilsonStepsAnyGrid = 1 << 27;

int openSides(const Cell& cell)
{
    return (cell.north == 0 ? 1 : 0) + (cell.east == 0 ? 1 : 0) + (cell.south == 0 ? 1 : 0) + (cell.west == 0 ? 1 : 0);
}

} // namespace

bool parseAlgorithm(const std::string& name, Algorithm& algorithm)
{
    static const struct {
        const char* name;
        Algorithm algorithm;
    } names[] = {
        { "backtracker", Algorithm::backtracker },
        { "kruskal", Algorithm::kruskal },
        { "wilson", Algorithm::wilson },
    };
    for (const auto& entry : names) {
        if (name == entry.name) {
            algorithm = entry.algorithm;
            return true;
        }
    }
    return false;
}

std::string wilsonRefusal(long long rows, long long cols)
{
    if (rows <= 1 || cols <= 1)
        return "";
    const double steps = wilsonStepsEstimate(rows, cols);
    const auto cells = static_cast<double>(rows) * static_cast<double>(cols);
    if (steps <= std::max(wilsonStepsPerCell * cells, wilsonStepsAnyGrid))
        return "";
    char estimate[32];
    std::snprintf(estimate, sizeof estimate, "%.1e", steps);
    return "wilson's walks on a " + std::to_string(rows) + " x " + std::to_string(cols) + " grid would take about "
        + estimate
        + " steps, a time growing with the square of its length; use --algorithm backtracker or "
          "kruskal, or a grid at most about 45 times longer than wide";
}

void carvePerfect(CarvedSides& carved, Algorithm algorithm, Random& random)
{
    if (carved.size() == 0)
        return;
    switch (algorithm) {
    case Algorithm::backtracker:
        carveBacktracker(carved, random);
        break;
    case Algorithm::kruskal:
        carveKruskal(carved, random);
        break;
    case Algorithm::wilson:
        // The walk would find the one tree too, only in time quadratic in
        // the length (and braiding finds nothing to open either way).
        if (carved.rows == 1 || carved.cols == 1)
            carveOnlyTree(carved);
        else
            carveWilson(carved, random);
        break;
    }
}

void carvePerfectMaze(Maze& maze, Algorithm algorithm, Random& random)
{
    if (cellBlock(maze) == nullptr)
        return;
    CarvedSides carved(maze.rows, maze.cols);
    carvePerfect(carved, algorithm, random);
    writeCarvedCells(carved, maze);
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
            wallOf(block[cell], side) = 0;
            wallOf(block[across(side)], opposite(side)) = 0;
        }
    }
}
