// Depth first from a random cell, carving into a random unvisited neighbour
// and backing up when there is none: long winding corridors. The trail
// keeps the side by which each cell on it was entered, a byte a cell, so
// backing up is a step back across it.
//
// The loop keeps the random source, the trail's top and the position in
// locals: a store through the byte arrays could alias any object the
// compiler cannot see is apart, so members would be reloaded at every step.
#include "tools/mazetool/generators/carved_sides.h"

#include <array>

namespace {

// For each mask of free sides: how many, and which they are in the order
// north, east, south, west (the order the choice is drawn over).
struct FreeSides {
    int count = 0;
    unsigned char side[4] {};
};

constexpr std::array<FreeSides, 16> freeSidesTable()
{
    std::array<FreeSides, 16> table {};
    for (unsigned mask = 0; mask < 16; ++mask) {
        for (unsigned side = 0; side < 4; ++side) {
            if ((mask & (1U << side)) != 0)
                table[mask].side[table[mask].count++] = static_cast<unsigned char>(side);
        }
    }
    return table;
}

constexpr std::array<FreeSides, 16> freeSides = freeSidesTable();

} // namespace

void carveBacktracker(CarvedSides& carved, Random& sharedRandom)
{
    Random random = sharedRandom;
    constexpr unsigned char visited = 4;
    unsigned char* bits = carved.bits.data();
    const int rows = carved.rows;
    const int cols = carved.cols;
    const auto rowLength = static_cast<CellIndex>(cols);
    const Steps steps(cols);

    auto cell = static_cast<CellIndex>(random.below(carved.size()));
    int row = static_cast<int>(cell / rowLength);
    int col = static_cast<int>(cell % rowLength);
    auto move = [&](Side side) {
        const Step& step = steps.across[side];
        cell += static_cast<CellIndex>(step.cell);
        row += step.row;
        col += step.col;
    };
    bits[cell] |= visited;
    // At most one entry a cell, the first cell's excepted; pages never
    // reached are never touched.
    BigArray<unsigned char> trail(carved.bits.size());
    std::size_t depth = 0;
    for (;;) {
        // The sides toward an unvisited neighbour as a mask, bit `side`
        // for each.
        const unsigned free = (row > 0 && (bits[cell - rowLength] & visited) == 0 ? 1U << north : 0U)
            | (col < cols - 1 && (bits[cell + 1] & visited) == 0 ? 1U << east : 0U)
            | (row < rows - 1 && (bits[cell + rowLength] & visited) == 0 ? 1U << south : 0U)
            | (col > 0 && (bits[cell - 1] & visited) == 0 ? 1U << west : 0U);
        const int count = freeSides[free].count;
        if (count == 0) {
            if (depth == 0)
                break;
            move(opposite(static_cast<Side>(trail[--depth])));
            continue;
        }
        const auto side = static_cast<Side>(freeSides[free].side[random.pick(count)]);
        carved.open(cell, side);
        move(side);
        bits[cell] |= visited;
        trail[depth++] = static_cast<unsigned char>(side);
    }
    sharedRandom = random;
}
