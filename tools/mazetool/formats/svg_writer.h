// An SVG picture of a maze as the viewer draws it: black walls on white, the
// start as a cyan circle, the goal as a red square, one cell of margin, and
// optionally a path as one line through the cell centres.
#pragma once

#include "maze/grid.h"
#include "maze/maze.h"
#include "tools/mazetool/io/output.h"

#include <vector>

struct SvgLook {
    double cellPixels = 0; // the size of a cell in the picture; 0 chooses it
};

// The cell size that makes the larger side of the picture 800 pixels.
double defaultCellPixels(const Maze& maze);

void writeSvg(const Maze& maze, const SvgLook& look, const std::vector<CellIndex>& path, Output& out);
