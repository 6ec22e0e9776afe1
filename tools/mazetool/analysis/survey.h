// What `check` finds in a loaded maze besides the loader's messages: shared
// sides whose two copies disagree, open sides on the outer border, and the
// loops of the maze.
#pragma once

#include "maze/grid.h"
#include "maze/maze.h"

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
    // The cells of the part the start lies in (0 without a start): where
    // every shared side agrees, exactly the cells a token reaches from it.
    std::uint64_t startPartSize = 0;
};

constexpr CellIndex noStart = ~CellIndex { 0 };

// One raster scan of the grid. At most `listed` disagreements are kept, so
// a maze whose every side disagrees needs no memory for them; all are
// counted.
Survey survey(const Maze& maze, CellIndex start = noStart, std::size_t listed = SIZE_MAX);
