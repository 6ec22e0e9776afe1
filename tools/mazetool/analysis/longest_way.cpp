// Breadth-first sweeps a level at a time, keeping the farthest cell (the
// first in reading order among the farthest, so that the result does not
// depend on the order of the search).
#include "tools/mazetool/analysis/longest_way.h"

#include "maze/row_divider.h"
#include "tools/mazetool/analysis/cell_queue.h"

#include <algorithm>
#include <vector>

namespace {

struct Farthest {
    CellIndex cell = 0;
    std::uint64_t steps = 0;
};

// Searches from `from` through the cells marked `unseen`, marking each
// `seen`; a step leaves a cell through a side its own copy opens, never
// across the border.
Farthest sweep(const Maze& maze, CellIndex from, std::vector<unsigned char>& marks, unsigned char unseen,
    unsigned char seen, CellQueue& storage)
{
    const Grid grid(maze);
    const Cell* block = cellBlock(maze);
    const RowDivider divider(grid.cols);
    const auto rowLength = static_cast<CellIndex>(grid.cols);
    const CellIndex size = grid.size();
    Farthest farthest { from, 0 };
    CellQueue::View queue = storage.start();
    queue.pushIf(from, true);
    marks[from] = seen;
    std::uint64_t steps = 0;
    std::uint64_t leftInLevel = 1;
    while (!queue.empty()) {
        if (!queue.hasRoomFor(4))
            storage.grow(queue);
        const CellIndex cell = queue.pop();
        if (steps > farthest.steps || (steps == farthest.steps && cell < farthest.cell))
            farthest = { cell, steps };
        const Cell walls = block[cell];
        const int col = divider.colOf(cell);
        auto visit = [&](bool open, CellIndex across) {
            if (open && marks[across] == unseen) {
                marks[across] = seen;
                queue.pushIf(across, true);
            }
        };
        visit(walls.north == 0 && cell >= rowLength, cell - rowLength);
        visit(walls.east == 0 && col < grid.cols - 1, cell + 1);
        visit(walls.south == 0 && cell + rowLength < size, cell + rowLength);
        visit(walls.west == 0 && col > 0, cell - 1);
        if (--leftInLevel == 0) {
            ++steps;
            leftInLevel = queue.waiting();
        }
    }
    return farthest;
}

} // namespace

LongestWay longestWay(const Maze& maze, bool forest, CellIndex from)
{
    const CellIndex size = Grid(maze).size();
    std::vector<unsigned char> marks(size, 0);
    CellQueue storage;
    LongestWay found;
    if (forest) {
        // Each part in turn: the first search marks it 1, the second 2.
        for (CellIndex cell = 0; cell < size; ++cell) {
            if (marks[cell] != 0)
                continue;
            const Farthest end = sweep(maze, cell, marks, 0, 1, storage);
            found.steps = std::max(found.steps, sweep(maze, end.cell, marks, 1, 2, storage).steps);
        }
        found.exact = true;
        return found;
    }
    const Farthest end = sweep(maze, from, marks, 0, 1, storage);
    std::fill(marks.begin(), marks.end(), 0);
    found.steps = sweep(maze, end.cell, marks, 0, 1, storage).steps;
    return found;
}
