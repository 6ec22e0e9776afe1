// Joining drawn wall sides into runs in one pass down the grid, with one
// open run kept per vertical grid line.
#include "tools/mazetool/formats/wall_runs.h"

#include <vector>

namespace {

constexpr int noRun = -1;

} // namespace

void forEachWallRun(const Maze& maze, const std::function<void(const WallRun&)>& visit)
{
    const int rows = maze.rows;
    const int cols = maze.cols;
    if (rows <= 0 || cols <= 0)
        return;
    std::vector<int> verticalStart(static_cast<std::size_t>(cols) + 1, noRun);
    for (int y = 0; y <= rows; ++y) {
        // The horizontal line y: north sides of row y, below the grid the
        // south sides of the last row.
        int start = noRun;
        for (int x = 0; x <= cols; ++x) {
            const bool drawn = x < cols
                && (y < rows ? maze.cells[y][x].north != 0 : maze.cells[rows - 1][x].south != 0);
            if (drawn && start == noRun)
                start = x;
            if (!drawn && start != noRun) {
                visit({false, y, start, x});
                start = noRun;
            }
        }
        // Vertical lines over row y: west sides, and the east side of the
        // last column; the row below the grid ends every run.
        for (int x = 0; x <= cols; ++x) {
            const bool drawn = y < rows
                && (x < cols ? maze.cells[y][x].west != 0 : maze.cells[y][cols - 1].east != 0);
            int& open = verticalStart[static_cast<std::size_t>(x)];
            if (drawn && open == noRun)
                open = y;
            if (!drawn && open != noRun) {
                visit({true, x, open, y});
                open = noRun;
            }
        }
    }
}
