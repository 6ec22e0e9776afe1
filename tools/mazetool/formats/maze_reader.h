// Reading a maze in any form of the form table, through one door for every
// subcommand. The form is told from the content unless it is given (see
// recogniseForm). A form without a start or a goal gets the contest's start
// and goal: the bottom-left cell, and the centre cell ((rows + 1) / 2,
// (cols + 1) / 2), each with a note that says so; --start and --goal choose
// others.
//
// Bounds: telling the form reads at most mostTellingBytes(); each form's
// reader states its own bounds (a maze file's are the loader's, up to
// ItemReader::inputLimit). The input is read once, so a pipe or standard
// input ("-") works.
#pragma once

#include "maze/maze.h"
#include "tools/mazetool/formats/form.h"

#include <string>

// Reads the maze at `path` ("-" for standard input) into `maze`, and what
// there is to say about it into `source`. The maze is usable when it has
// cells; otherwise the messages (or the failure) say why.
void readMaze(const std::string& path, const ReadRequest& request, Maze& maze, MazeSource& source);
