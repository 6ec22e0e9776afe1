// Breadth-first search over the grid by the leaving cell's flags.
#include "tools/mazetool/analysis/path_finder.h"

#include <algorithm>

Reach::Reach(const Maze& maze, CellIndex start)
    : grid_(maze)
    , cameFrom_(grid_.size(), unreached)
{
    const Cell* block = cellBlock(maze);
    // Every cell enters the queue at most once.
    std::vector<CellIndex> queue;
    queue.reserve(grid_.size());
    cameFrom_[start] = origin;
    queue.push_back(start);
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const CellIndex cell = queue[head];
        for (Side side : allSides) {
            CellIndex next = 0;
            if (wallOf(block[cell], side) == 0 && grid_.neighbour(cell, side, next)
                && cameFrom_[next] == unreached) {
                cameFrom_[next] = static_cast<unsigned char>(opposite(side));
                queue.push_back(next);
            }
        }
    }
    reachedCount_ = static_cast<CellIndex>(queue.size());
}

std::vector<CellIndex> Reach::pathTo(CellIndex goal) const
{
    std::vector<CellIndex> path;
    if (!reached(goal))
        return path;
    CellIndex cell = goal;
    path.push_back(cell);
    while (cameFrom_[cell] != origin) {
        grid_.neighbour(cell, static_cast<Side>(cameFrom_[cell]), cell);
        path.push_back(cell);
    }
    std::reverse(path.begin(), path.end());
    return path;
}
