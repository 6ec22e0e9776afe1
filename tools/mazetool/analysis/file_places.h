// Where items of a maze file stand: the line and column of chosen cell words
// and of the start and goal coordinates. The file is read again with the
// loader's own item reader, so the places match what the loader read.
#pragma once

#include "maze/grid.h"

#include <cstdint>
#include <vector>

struct FilePlace {
    std::int64_t line = 0; // 0 when the item was never read
    std::int64_t column = 0;
};

struct FilePlaces {
    std::vector<FilePlace> cells; // one for each cell asked for, in that order
    FilePlace startRow;
    FilePlace goalRow;
};

// `wanted` must be in ascending order; the grid has `cellCount` cells.
FilePlaces locateItems(const char* path, CellIndex cellCount, const std::vector<CellIndex>& wanted);
