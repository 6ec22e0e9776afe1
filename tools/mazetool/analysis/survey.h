// What `check` finds in a loaded maze besides the loader's messages: shared
// sides whose two copies disagree, open sides on the outer border, and the
// loops of the maze.
#pragma once

#include "maze/grid.h"
#include "maze/maze.h"
#include "tools/mazetool/analysis/reachable_cells.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A shared side whose copies differ, named by the cell before it in reading
// order (`side` is east or south); the other cell draws it.
struct Disagreement {
    CellIndex cell = 0;
    Side side = east;
    bool drawnAsWall = false; // the drawing cell's copy is the wall
};

struct BorderGap {
    CellIndex cell = 0;
    Side side = north;
};

struct Survey {
    std::vector<Disagreement> disagreements; // in reading order, the first `listed`
    std::uint64_t disagreementCount = 0; // all of them
    std::vector<BorderGap> borderGaps; // in reading order, sides north, east, south, west
    // The graph whose edges are the sides a token can cross in at least one
    // direction: its edges, its connected parts, and its independent
    // cycles (edges - cells + parts).
    std::uint64_t links = 0;
    std::uint64_t parts = 0;
    std::uint64_t loops = 0;
};

// One pass over the cells, row by row. `fromStart`, when given, is the
// search from the maze's start: where it reached every cell of a maze whose
// shared sides all agree, the grid is one part; otherwise the parts are
// counted in a raster scan of their own (countParts). At most `listed`
// disagreements are kept, so a maze whose every side disagrees needs no
// memory for them; all are counted.
Survey survey(const Maze& maze, const ReachableCells* fromStart = nullptr, std::size_t listed = SIZE_MAX);

// The connected parts of the grid, a side linking its cells where either
// copy is open; and in `startPart` the cells of the part that holds `start`
// (0 for a start outside the grid).
std::uint64_t countParts(const Maze& maze, CellIndex start, std::uint64_t& startPart);
