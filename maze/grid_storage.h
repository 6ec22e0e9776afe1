// The storage of a grid's cells: one zeroed block, on huge pages where the
// system offers them, so that filling a large grid does not pay a page fault
// every 4 KiB.
#pragma once

#include "maze/maze.h"

#include <cstddef>

// `count` zeroed cells (count > 0), or nullptr when there is not enough memory.
Cell* allocateCells(std::size_t count);

// Gives back a block from allocateCells(count), with the same count.
void releaseCells(Cell* block, std::size_t count);
