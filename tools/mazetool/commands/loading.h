// Loading a maze file for a subcommand: the viewer's loader, its messages
// shown one a line exactly as the viewer words them.
#pragma once

#include "maze/maze.h"
#include "tools/mazetool/commands/messages.h"

#include <string>
#include <vector>

// Tells the loader's messages about the file's content on `channel`, a file
// that cannot be opened or read as an error, and returns them all. The file
// is no maze at all when the grid is left empty.
std::vector<LoadProblem> loadAndReport(Maze& maze, const std::string& path, Channel channel);
