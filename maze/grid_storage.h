// The storage of a grid's cells: one zeroed block, on huge pages where the
// system offers them and the grid is at least hugePageGridBytes, so that
// filling a large grid does not pay a page fault every 4 KiB.
//
// Memory: a grid on huge pages takes whole 2 MiB pages, so it holds up to
// 2 MiB less one byte more than its cells (at the threshold, 256 KiB of
// cells in a 2 MiB page: 8 times the cells; at 1000 x 1000, 4 MB in 4 MiB:
// 1.05 times; at 4096 x 4096, none). Where the kernel declines huge pages
// only the 4 KiB pages touched count, as for a grid from the heap.
#pragma once

#include "maze/maze.h"

#include <cstddef>

// The smallest grid put on huge pages: from here up, one 2 MiB fault (the
// kernel zeroing the page) costs no more than the 64 or more 4 KiB faults it
// replaces, and less the larger the grid (see docs/performance.md).
constexpr std::size_t hugePageGridBytes = std::size_t { 256 } << 10U;

// `count` zeroed cells (count > 0), or nullptr when there is not enough memory.
Cell* allocateCells(std::size_t count);

// Gives back a block from allocateCells(count), with the same count.
void releaseCells(Cell* block, std::size_t count);
