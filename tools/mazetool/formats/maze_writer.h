// Writing a maze file: the size, one line of cell words per row, then the
// start and goal cells. Words are four characters of '0' (a wall) and '1'
// (open) for the west, north, east and south sides, as the loader reads them.
#pragma once

#include "maze/maze.h"
#include "tools/mazetool/formats/output.h"

void writeMazeFile(const Maze& maze, Output& out);
