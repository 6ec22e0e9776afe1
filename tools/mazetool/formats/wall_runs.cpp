// Joining drawn wall sides into runs in one pass down the grid, line by line,
// with the open run of the horizontal line being visited and one open run
// kept per vertical grid line.
#include "tools/mazetool/formats/wall_runs.h"

#include "maze/drawn_sides.h"

#include <vector>

namespace {

constexpr int noRun = -1;

} // namespace

void forEachWallRun(const Maze& maze, const std::function<void(const WallRun&)>& visit)
{
    const int cols = maze.cols;
    int horizontalStart = noRun;
    std::vector<int> verticalStart(static_cast<std::size_t>(cols > 0 ? cols : 0) + 1, noRun);
    forEachDrawnSide(
        maze,
        [&](const DrawnSide& side) {
            if (!side.vertical) {
                // A horizontal line's sides come left to right; its last
                // side ends any run still open on it.
                if (side.wall && horizontalStart == noRun)
                    horizontalStart = side.x;
                if (!side.wall && horizontalStart != noRun) {
                    visit({ false, side.y, horizontalStart, side.x });
                    horizontalStart = noRun;
                }
                if (side.x == cols - 1 && horizontalStart != noRun) {
                    visit({ false, side.y, horizontalStart, cols });
                    horizontalStart = noRun;
                }
                return;
            }
            int& open = verticalStart[static_cast<std::size_t>(side.x)];
            if (side.wall && open == noRun)
                open = side.y;
            if (!side.wall && open != noRun) {
                visit({ true, side.x, open, side.y });
                open = noRun;
            }
        },
        SideOrder::byLine);
    // The line below the grid ends every vertical run.
    for (int x = 0; x <= cols; ++x) {
        const int open = verticalStart[static_cast<std::size_t>(x)];
        if (open != noRun)
            visit({ true, x, open, maze.rows });
    }
}
