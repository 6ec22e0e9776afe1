// Which grid sizes a maze may have, and the one wording of why a size cannot
// be used. The loader, Maze::setSize, mazetool gen and the post-and-wall
// reader all ask here, so a size refused by one is refused by all, in the
// same words.
#pragma once

#include <string>

enum class SizeProblem {
    none,
    noCells, // zero or negative rows or columns
    tooManyCells, // more than Maze::maxCells
    sideTooLong, // a side longer than Maze::maxSide
};

// The first problem of a rows x cols grid, in the order above.
SizeProblem checkGridSize(long long rows, long long cols);

// Why a rows x cols grid cannot be used: "grid size 0 x 5 has no cells",
// "100000 x 100000 cells exceeds the limit of 16777216 cells" or "grid size
// 4194305 x 1 has a side longer than the limit of 4194304 cells". Empty for
// SizeProblem::none.
std::string sizeProblemText(SizeProblem problem, long long rows, long long cols);

// "not enough memory for 4000 x 4000 cells": a usable size whose cells
// could not be allocated.
std::string noMemoryText(long long rows, long long cols);
