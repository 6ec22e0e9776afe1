// Loading a maze file for a subcommand: the viewer's loader, its messages
// shown one a line exactly as the viewer words them.
#pragma once

#include "maze/maze.h"

#include <ostream>
#include <string>
#include <vector>

// Prints the loader's messages to `out` and returns them. The file is no
// maze at all when the grid is left empty.
std::vector<LoadProblem> loadAndReport(Maze& maze, const std::string& path, std::ostream& out);
