// Reading a maze drawn as text with posts and walls. Rows of posts and rows
// of cells alternate, the first and the last row are posts:
//   o---o---o
//   | S     |
//   o---o   o
//   | G     |
//   o---o---o
// Both copies of every side come from its one drawn wall, so the maze read
// never has copies that disagree.
#pragma once

#include "maze/maze.h"
#include "tools/mazetool/formats/text_problem.h"

#include <string_view>
#include <vector>

struct PostsReading {
    bool good = false;
    TextProblem error; // why the drawing is not a maze, when !good
    std::vector<TextProblem> notes; // what was decided for the user (several goals)
};

// Fills `maze` from the drawing `text`; on an error the maze is left empty.
PostsReading readPosts(std::string_view text, Maze& maze);
