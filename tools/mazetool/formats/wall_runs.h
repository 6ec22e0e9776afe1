// The walls the viewer draws (forEachDrawnSide), joined into straight runs.
// A run covers whole cell sides, in maze units.
#pragma once

#include "maze/maze.h"

#include <functional>

struct WallRun {
    bool vertical = false;
    int at = 0; // y of a horizontal run, x of a vertical one
    int from = 0; // x (or y) where the run starts
    int to = 0; // where it ends; from < to
};

// Calls `visit` for every maximal run. Horizontal runs come line by line;
// vertical runs as they end, going down the grid.
void forEachWallRun(const Maze& maze, const std::function<void(const WallRun&)>& visit);
