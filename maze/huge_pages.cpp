// Mapping aligned blocks and asking for huge pages (see huge_pages.h).
#include "maze/huge_pages.h"

#include <cstdint>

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

[[maybe_unused]] std::size_t wholePages(std::size_t bytes)
{
    return (bytes + hugePageBytes - 1) / hugePageBytes * hugePageBytes;
}

} // namespace

bool hugePagesOffered()
{
#if defined(MAZE_HUGE_PAGES)
    return true;
#else
    return false;
#endif
}

void* mapHugePageBlock([[maybe_unused]] std::size_t bytes)
{
#if defined(MAZE_HUGE_PAGES)
    const std::size_t size = wholePages(bytes);
    // One huge page more than needed, so that an aligned start lies inside;
    // the ends beyond it are given back at once.
    void* const area = mmap(nullptr, size + hugePageBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED)
        return nullptr;
    auto* const start = static_cast<char*>(area);
    const auto address = reinterpret_cast<std::uintptr_t>(start);
    char* const aligned = start + ((hugePageBytes - address % hugePageBytes) % hugePageBytes);
    if (aligned != start)
        munmap(start, static_cast<std::size_t>(aligned - start));
    char* const tail = aligned + size;
    const auto tailBytes = static_cast<std::size_t>(start + size + hugePageBytes - tail);
    if (tailBytes > 0)
        munmap(tail, tailBytes);
    madvise(aligned, size, MADV_HUGEPAGE); // a hint: ordinary pages if declined
    return aligned;
#else
    return nullptr;
#endif
}

void unmapHugePageBlock([[maybe_unused]] void* block, [[maybe_unused]] std::size_t bytes)
{
#if defined(MAZE_HUGE_PAGES)
    if (block != nullptr)
        munmap(block, wholePages(bytes));
#endif
}
