// What the two carvers by random walks (wilson, aldous-broder) share: the
// one maze of a grid one cell wide, which needs no walk, and the bound on
// how long a walk they start.
#pragma once

#include "tools/mazetool/generators/carved_sides.h"

#include <algorithm>
#include <cstdio>
#include <string>

// A grid one cell wide has one perfect maze: every inner side open.
inline void carveOnlyTree(CarvedSides& carved)
{
    const unsigned char open = carved.rows == 1 ? CarvedSides::eastOpen : CarvedSides::southOpen;
    for (CellIndex cell = 0; cell + 1 < carved.size(); ++cell)
        carved.bits[cell] = open;
}

// Whether a walk of about `steps` on a rows x cols grid is within bounds:
// at most `stepsPerCell` a cell, or `stepsAnyGrid` whatever the grid.
inline bool walkWithinBound(double steps, long long rows, long long cols, double stepsPerCell, double stepsAnyGrid)
{
    const auto cells = static_cast<double>(rows) * static_cast<double>(cols);
    return steps <= std::max(stepsPerCell * cells, stepsAnyGrid);
}

// An estimate of steps as a refusal says it: "9.4e+08".
inline std::string roughSteps(double steps)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1e", steps);
    return text;
}
