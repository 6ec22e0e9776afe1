// Grid storage (see cell_block.h). A grid of 2 MiB or more is mapped on its
// own, aligned to 2 MiB, and marked for transparent huge pages: the kernel
// then fills it 2 MiB a fault instead of 4 KiB, which at 4096 x 4096 is 32
// faults instead of 16384. Where huge pages are not offered (or the kernel
// declines) the same mapping simply keeps ordinary pages. Smaller grids, and
// every grid under AddressSanitizer (which can only guard heap blocks), come
// from the heap.
#include "maze/cell_block.h"

#include <cstdint>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MAZE_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define MAZE_ADDRESS_SANITIZER 1
#endif

#if defined(MADV_HUGEPAGE) && !defined(MAZE_ADDRESS_SANITIZER)
#define MAZE_HUGE_PAGES 1
#endif

namespace {

#if defined(MAZE_HUGE_PAGES)

constexpr std::size_t hugePage = std::size_t(2) << 20;

bool mapped(std::size_t count)
{
    return count * sizeof(Cell) >= hugePage;
}

std::size_t mappedBytes(std::size_t count)
{
    return (count * sizeof(Cell) + hugePage - 1) / hugePage * hugePage;
}

Cell* mapCells(std::size_t count)
{
    const std::size_t bytes = mappedBytes(count);
    // One huge page more than needed, so that an aligned start lies inside;
    // the ends beyond it are given back at once.
    void* const area = mmap(nullptr, bytes + hugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED)
        return nullptr;
    auto* const start = static_cast<char*>(area);
    const auto address = reinterpret_cast<std::uintptr_t>(start);
    char* const aligned = start + ((hugePage - address % hugePage) % hugePage);
    if (aligned != start)
        munmap(start, static_cast<std::size_t>(aligned - start));
    char* const tail = aligned + bytes;
    const auto tailBytes = static_cast<std::size_t>(start + bytes + hugePage - tail);
    if (tailBytes > 0)
        munmap(tail, tailBytes);
    madvise(aligned, bytes, MADV_HUGEPAGE); // a hint: ordinary pages if declined
    return reinterpret_cast<Cell*>(aligned);
}

#endif

} // namespace

Cell* allocateCells(std::size_t count)
{
#if defined(MAZE_HUGE_PAGES)
    if (mapped(count))
        return mapCells(count);
#endif
    return new (std::nothrow) Cell[count]();
}

void releaseCells(Cell* block, [[maybe_unused]] std::size_t count)
{
    if (block == nullptr)
        return;
#if defined(MAZE_HUGE_PAGES)
    if (mapped(count)) {
        munmap(block, mappedBytes(count));
        return;
    }
#endif
    delete[] block;
}
