// Solving from the file's start and goal cells.
#include "tools/mazetool/analysis/solving.h"

#include "maze/grid.h"
#include "maze/messages.h"
#include "tools/mazetool/analysis/reachable_cells.h"

std::vector<CellIndex> solveMaze(const Maze& maze, std::string& problem)
{
    if (!inGrid(maze, maze.startRow, maze.startCol)) {
        problem = "no path: " + outsideGridText("start", maze.startRow, maze.startCol, maze.rows, maze.cols);
        return {};
    }
    if (!inGrid(maze, maze.goalRow, maze.goalCol)) {
        problem = "no path: " + outsideGridText("goal", maze.goalRow, maze.goalCol, maze.rows, maze.cols);
        return {};
    }
    const Grid grid(maze);
    const CellIndex goalCell = grid.index(maze.goalRow - 1, maze.goalCol - 1);
    const ReachableCells reach(maze, grid.index(maze.startRow - 1, maze.startCol - 1), goalCell);
    std::vector<CellIndex> way = reach.pathTo(goalCell);
    if (way.empty())
        problem = "no path: the goal " + cellName(maze.goalRow, maze.goalCol) + " cannot be reached from the start "
            + cellName(maze.startRow, maze.startCol);
    return way;
}
