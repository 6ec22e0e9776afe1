// Large blocks on huge pages where the kernel gives them: a block is mapped
// on its own, aligned to 2 MiB, rounded up to whole 2 MiB pages and marked
// for transparent huge pages, so the kernel fills it 2 MiB a fault instead of
// 4 KiB and a random visit costs a cache miss, not also a page-table walk.
// Where huge pages are not offered (or the kernel declines) the same mapping
// simply keeps ordinary pages. The callers choose from what size a block
// comes from here: the grid's cells from 256 KiB (grid_storage.h, which
// states the memory that costs), mazetool's working arrays from 2 MiB.
#pragma once

#include <cstddef>

constexpr std::size_t hugePageBytes = std::size_t { 2 } << 20U;

// Whether mapHugePageBlock can be used at all: not under AddressSanitizer,
// which guards only the heap, and only where the system has the hint.
bool hugePagesOffered();

// `bytes` (> 0) rounded up to whole huge pages, zero-filled, aligned to a huge
// page; nullptr when the system has no room. Needs hugePagesOffered().
void* mapHugePageBlock(std::size_t bytes);

// Gives back a block from mapHugePageBlock(bytes), with the same bytes.
void unmapHugePageBlock(void* block, std::size_t bytes);
