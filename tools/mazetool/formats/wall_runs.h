// The walls the viewer draws (forEachDrawnSide), joined into straight runs.
// A run covers whole cell sides, in maze units.
#pragma once

#include "maze/drawn_sides.h"
#include "maze/maze.h"

#include <cstddef>
#include <vector>

struct WallRun {
    bool vertical = false;
    int at = 0; // y of a horizontal run, x of a vertical one
    int from = 0; // x (or y) where the run starts
    int to = 0; // where it ends; from < to
};

// Calls visit(const WallRun&) for every maximal run. Horizontal runs come
// line by line; vertical runs as they end, going down the grid. Inline, so
// that a writer pays no call a run.
//
// One pass down the grid, line by line. The walls are as good as random,
// so no side is joined with a branch on its wall (a branch a side cost
// more than the rest of the joining): each side is written down as if it
// mattered, and the count of what is kept only moves on where it does.
template <typename Visit>
inline void forEachWallRun(const Maze& maze, Visit&& visit)
{
    const int cols = maze.cols;
    const std::size_t lineSides = static_cast<std::size_t>(cols > 0 ? cols : 0) + 1;
    // A horizontal line: the places where it turns from open to wall or
    // back, left to right, which pair up into its runs at its end.
    std::vector<int> turns(lineSides + 1);
    std::size_t turnCount = 0;
    bool lastWall = false;
    // Each vertical grid line: where its latest stretch of walls or of open
    // sides began, and whether it is of walls. The runs that end in a row
    // are visited at the row's end.
    std::vector<int> since(lineSides, 0);
    std::vector<unsigned char> inWall(lineSides, 0);
    std::vector<WallRun> ended(lineSides);
    std::size_t endedCount = 0;
    forEachDrawnSide(
        maze,
        [&](const DrawnSide& side) {
            if (!side.vertical) {
                turns[turnCount] = side.x;
                turnCount += side.wall != lastWall ? 1 : 0;
                lastWall = side.wall;
                // A horizontal line's sides come left to right; its last
                // side ends any run still open on it.
                if (side.x == cols - 1) {
                    turns[turnCount] = cols;
                    turnCount += lastWall ? 1 : 0;
                    for (std::size_t i = 0; i < turnCount; i += 2)
                        visit(WallRun { false, side.y, turns[i], turns[i + 1] });
                    turnCount = 0;
                    lastWall = false;
                }
                return;
            }
            const auto x = static_cast<std::size_t>(side.x);
            const int turn = side.wall != (inWall[x] != 0) ? 1 : 0;
            ended[endedCount] = WallRun { true, side.x, since[x], side.y };
            endedCount += static_cast<std::size_t>(turn & inWall[x]);
            since[x] += (side.y - since[x]) * turn; // as a product, so that it stays without a branch
            inWall[x] = side.wall ? 1 : 0;
            if (side.x == cols) {
                for (std::size_t i = 0; i < endedCount; ++i)
                    visit(static_cast<const WallRun&>(ended[i]));
                endedCount = 0;
            }
        },
        SideOrder::byLine);
    // The line below the grid ends every vertical run.
    for (int x = 0; x <= cols; ++x) {
        const auto i = static_cast<std::size_t>(x);
        if (inWall[i] != 0)
            visit(WallRun { true, x, since[i], maze.rows });
    }
}
