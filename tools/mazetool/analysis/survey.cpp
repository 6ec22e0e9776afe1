// One pass over the cells, row by row, for the copies and the border; one
// breadth-first pass for the connected parts, unless the search from the
// start has shown already that there is one.
#include "tools/mazetool/analysis/survey.h"

#include "maze/row_divider.h"
#include "tools/mazetool/analysis/cell_queue.h"

namespace {

// Connected parts of the grid when a side counts as a link if either of its
// copies is open.
std::uint64_t connectedParts(const Maze& maze, const Grid& grid)
{
    const Cell* block = cellBlock(maze);
    const RowDivider divider(grid.cols);
    const auto rowLength = static_cast<CellIndex>(grid.cols);
    const CellIndex size = grid.size();
    std::vector<unsigned char> seen(size, 0);
    CellQueue storage;
    std::uint64_t parts = 0;
    for (CellIndex first = 0; first < size; ++first) {
        if (seen[first] != 0)
            continue;
        ++parts;
        CellQueue::View queue = storage.start();
        queue.pushIf(first, true);
        seen[first] = 1;
        while (!queue.empty()) {
            if (!queue.hasRoomFor(4))
                storage.grow(queue);
            const CellIndex cell = queue.pop();
            const Cell walls = block[cell];
            const int col = divider.colOf(cell);
            // As in the search from the start: a side on the border stands
            // for the cell itself, which is seen.
            auto visit = [&](bool inside, CellIndex across, unsigned char mine, Side theirSide) {
                const CellIndex other = inside ? across : cell;
                const unsigned char mark = seen[other];
                const bool linked = mine == 0 || wallOf(block[other], theirSide) == 0;
                const bool found = linked & (mark == 0); // NOLINT(readability-implicit-bool-conversion): no branch
                seen[other] = found ? 1 : mark;
                queue.pushIf(other, found);
            };
            visit(cell >= rowLength, cell - rowLength, walls.north, south);
            visit(col < grid.cols - 1, cell + 1, walls.east, west);
            visit(cell + rowLength < size, cell + rowLength, walls.south, north);
            visit(col > 0, cell - 1, walls.west, east);
        }
    }
    return parts;
}

} // namespace

Survey survey(const Maze& maze, const ReachableCells* fromStart, std::size_t listed)
{
    Survey found;
    const Grid grid(maze);
    const Cell* block = cellBlock(maze);
    const int rows = maze.rows;
    const int cols = maze.cols;
    std::uint64_t links = 0;
    CellIndex cell = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c, ++cell) {
            const Cell& walls = block[cell];
            if (r == 0 && walls.north == 0)
                found.borderGaps.push_back({ cell, north });
            // Each shared side once, from the cell before it.
            auto shared = [&](Side side, unsigned char mine, unsigned char theirs) {
                links += static_cast<unsigned>(mine == 0) | static_cast<unsigned>(theirs == 0);
                if ((mine != 0) != (theirs != 0) && found.disagreementCount++ < listed)
                    found.disagreements.push_back({ cell, side, theirs != 0 });
            };
            if (c == cols - 1) {
                if (walls.east == 0)
                    found.borderGaps.push_back({ cell, east });
            } else {
                shared(east, walls.east, block[cell + 1].west);
            }
            if (r == rows - 1) {
                if (walls.south == 0)
                    found.borderGaps.push_back({ cell, south });
            } else {
                shared(south, walls.south, block[cell + static_cast<CellIndex>(cols)].north);
            }
            if (c == 0 && walls.west == 0)
                found.borderGaps.push_back({ cell, west });
        }
    }
    // With every shared side agreeing, a step is possible both ways or
    // neither, so the search from the start has walked exactly the links;
    // if it reached every cell, the grid is one part.
    std::uint64_t parts = 0;
    if (grid.size() > 0) {
        const bool onePart
            = fromStart != nullptr && found.disagreementCount == 0 && fromStart->reachedCount() == grid.size();
        parts = onePart ? 1 : connectedParts(maze, grid);
    }
    found.loops = links + parts - grid.size();
    return found;
}
