// One pass over the cells for the copies and the border, one breadth-first
// pass for the connected parts.
#include "tools/mazetool/analysis/survey.h"

namespace {

// Connected parts of the grid when a side counts as a link if either of its
// copies is open.
std::uint64_t connectedParts(const Maze& maze, const Grid& grid)
{
    const Cell* block = cellBlock(maze);
    std::vector<unsigned char> seen(grid.size(), 0);
    std::vector<CellIndex> queue;
    queue.reserve(grid.size());
    std::uint64_t parts = 0;
    for (CellIndex first = 0; first < grid.size(); ++first) {
        if (seen[first] != 0)
            continue;
        ++parts;
        queue.clear();
        queue.push_back(first);
        seen[first] = 1;
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const CellIndex cell = queue[head];
            for (Side side : allSides) {
                CellIndex other = 0;
                if (grid.neighbour(cell, side, other) && seen[other] == 0
                    && (wallOf(block[cell], side) == 0
                        || wallOf(block[other], opposite(side)) == 0)) {
                    seen[other] = 1;
                    queue.push_back(other);
                }
            }
        }
    }
    return parts;
}

} // namespace

Survey survey(const Maze& maze)
{
    Survey found;
    const Grid grid(maze);
    const Cell* block = cellBlock(maze);
    std::uint64_t links = 0;
    for (CellIndex cell = 0; cell < grid.size(); ++cell) {
        for (Side side : allSides) {
            CellIndex other = 0;
            if (!grid.neighbour(cell, side, other)) {
                if (wallOf(block[cell], side) == 0)
                    found.borderGaps.push_back({cell, side});
                continue;
            }
            if (side != east && side != south)
                continue; // each shared side once, from the cell before it
            const unsigned char mine = wallOf(block[cell], side);
            const unsigned char theirs = wallOf(block[other], opposite(side));
            if (mine == 0 || theirs == 0)
                ++links;
            if ((mine != 0) != (theirs != 0))
                found.disagreements.push_back({cell, side, theirs != 0});
        }
    }
    const std::uint64_t parts = grid.size() > 0 ? connectedParts(maze, grid) : 0;
    found.loops = links + parts - grid.size();
    return found;
}
