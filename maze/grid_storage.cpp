// Grid storage (see grid_storage.h). A grid of 256 KiB or more is mapped on
// huge pages: at 4096 x 4096 that is 32 faults instead of 16384, at 300 x 300
// one instead of 88. Smaller grids, and every grid where huge pages are not
// offered, come from the heap.
#include "maze/grid_storage.h"

#include "maze/huge_pages.h"

#include <new>

namespace {

std::size_t bytesOf(std::size_t count)
{
    return count * sizeof(Cell);
}

bool mapped(std::size_t count)
{
    return hugePagesOffered() && bytesOf(count) >= hugePageGridBytes;
}

} // namespace

Cell* allocateCells(std::size_t count)
{
    if (mapped(count))
        return static_cast<Cell*>(mapHugePageBlock(bytesOf(count)));
    return new (std::nothrow) Cell[count]();
}

void releaseCells(Cell* block, std::size_t count)
{
    if (block == nullptr)
        return;
    if (mapped(count)) {
        unmapHugePageBlock(block, bytesOf(count));
        return;
    }
    delete[] block;
}
