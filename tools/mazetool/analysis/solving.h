// The way from a maze's start cell to its goal cell, for solve and render.
#pragma once

#include "maze/grid.h"
#include "maze/maze.h"

#include <string>
#include <vector>

// A shortest path, start and goal included; empty (with `problem` saying
// why) when the goal cannot be reached or a cell is outside the grid.
std::vector<CellIndex> solveMaze(const Maze& maze, std::string& problem);
