// Where items of a maze file stand: the line and column of chosen cell words
// and of the start and goal coordinates. The bytes the loader read are read
// again with its own item reader, so the places match what the loader read
// and the file itself is read only once.
#pragma once

#include "maze/grid.h"

#include <cstdint>
#include <streambuf>
#include <vector>

struct FilePlace {
    std::int64_t line = 0; // 0 when the item was never read
    std::int64_t column = 0;
    std::int64_t byte = -1; // in a binary map, which has no lines; -1 when none
};

struct FilePlaces {
    std::vector<FilePlace> cells; // one for each cell asked for, in that order
    FilePlace startRow;
    FilePlace goalRow;
};

// `wanted` must be in ascending order; the grid has `cellCount` cells.
FilePlaces locateItems(std::streambuf& bytes, CellIndex cellCount, const std::vector<CellIndex>& wanted);
