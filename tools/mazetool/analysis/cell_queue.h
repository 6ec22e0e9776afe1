// The first-in first-out queue of a breadth-first search over cells. It is
// a ring that doubles when full: a search's front is usually a sliver of
// the grid, so it stays small and in cache, where a queue with room for
// every cell would take 4 bytes a cell.
//
// The search loops keep a View of it in local variables: the loops also
// write byte marks, and a byte store may alias anything, so fields read
// through a pointer would be read again after every mark.
#pragma once

#include "maze/grid.h"

#include <cstdint>
#include <vector>

class CellQueue {
public:
    struct View {
        CellIndex* ring;
        std::uint64_t mask; // ring length - 1
        std::uint64_t head;
        std::uint64_t tail;

        bool empty() const { return head == tail; }
        std::uint64_t waiting() const { return tail - head; }
        CellIndex pop() { return ring[head++ & mask]; }
        // The cell `ahead` places after the next to be popped; ahead < waiting().
        CellIndex peek(std::uint64_t ahead) const { return ring[(head + ahead) & mask]; }
        bool hasRoomFor(std::uint64_t count) const { return tail - head + count <= mask + 1; }
        // Writes `cell` where the next push goes and pushes it if `keep`
        // (no branch on `keep`, which in a maze is as good as random); the
        // room must be there.
        void pushIf(CellIndex cell, bool keep)
        {
            ring[tail & mask] = cell;
            tail += keep ? 1 : 0;
        }
    };

    // A view of an empty queue with room for at least one cell.
    View start()
    {
        if (ring_.empty())
            ring_.resize(4096);
        return { ring_.data(), ring_.size() - 1, 0, 0 };
    }

    // Doubles the ring under `view`, keeping its cells in order.
    void grow(View& view)
    {
        std::vector<CellIndex> larger(ring_.size() * 2);
        for (std::uint64_t i = view.head; i < view.tail; ++i)
            larger[i - view.head] = view.ring[i & view.mask];
        const std::uint64_t count = view.tail - view.head;
        ring_.swap(larger);
        view = { ring_.data(), ring_.size() - 1, 0, count };
    }

private:
    std::vector<CellIndex> ring_; // a power of two long
};
