// Solving from the file's start and goal cells.
#include "tools/mazetool/analysis/solving.h"

#include "maze/grid.h"
#include "maze/messages.h"
#include "tools/mazetool/analysis/path_finder.h"

std::vector<CellIndex> solveMaze(const Maze& maze, std::string& problem)
{
    const std::string start = "start " + cellName(maze.startRow, maze.startCol);
    const std::string goal = "goal " + cellName(maze.goalRow, maze.goalCol);
    if (!inGrid(maze, maze.startRow, maze.startCol)) {
        problem = "no path: the " + start + " is outside the grid";
        return {};
    }
    if (!inGrid(maze, maze.goalRow, maze.goalCol)) {
        problem = "no path: the " + goal + " is outside the grid";
        return {};
    }
    const Grid grid(maze);
    const CellIndex goalCell = grid.index(maze.goalRow - 1, maze.goalCol - 1);
    const Reach reach(maze, grid.index(maze.startRow - 1, maze.startCol - 1), goalCell);
    std::vector<CellIndex> way = reach.pathTo(goalCell);
    if (way.empty())
        problem = "no path: the " + goal + " cannot be reached from the " + start;
    return way;
}
