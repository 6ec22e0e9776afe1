// The size rule and its messages.
#include "maze/grid_size.h"

#include "maze/maze.h"
#include "maze/messages.h"

SizeProblem checkGridSize(long long rows, long long cols)
{
    if (rows <= 0 || cols <= 0)
        return SizeProblem::noCells;
    // With both sides at most maxCells the product cannot overflow; with one
    // beyond it, the product is beyond it too.
    if (rows > Maze::maxCells || cols > Maze::maxCells || rows * cols > Maze::maxCells)
        return SizeProblem::tooManyCells;
    if (rows > Maze::maxSide || cols > Maze::maxSide)
        return SizeProblem::sideTooLong;
    return SizeProblem::none;
}

std::string sizeProblemText(SizeProblem problem, long long rows, long long cols)
{
    switch (problem) {
    case SizeProblem::noCells:
        return "grid size " + sizeName(rows, cols) + " has no cells";
    case SizeProblem::tooManyCells:
        return sizeName(rows, cols) + " cells exceeds the limit of " + std::to_string(Maze::maxCells) + " cells";
    case SizeProblem::sideTooLong:
        return "grid size " + sizeName(rows, cols) + " has a side longer than the limit of "
            + std::to_string(Maze::maxSide) + " cells";
    case SizeProblem::none:
        break;
    }
    return "";
}

std::string noMemoryText(long long rows, long long cols)
{
    return "not enough memory for " + sizeName(rows, cols) + " cells";
}
