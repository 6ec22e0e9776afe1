// The longest shortest way between two cells of a maze, by the viewer's
// movement rules. In a maze without loops whose shared sides all agree (a
// forest) it is found exactly: in a tree the cell farthest from any cell is
// one end of a longest way, so two breadth-first searches in each part find
// it. Otherwise the same two searches, from the start, find one shortest
// way and its length is only a lower bound: the exact value would need a
// search from every cell.
#pragma once

#include "maze/grid.h"
#include "maze/maze.h"

#include <cstdint>

struct LongestWay {
    std::uint64_t steps = 0;
    bool exact = false;
};

// `forest`: the maze has no loops and its shared sides all agree. `from`
// is where the searches of a lower bound begin (the start cell).
LongestWay longestWay(const Maze& maze, bool forest, CellIndex from);
