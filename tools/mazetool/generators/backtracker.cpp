// Depth first from a random cell, carving into a random unvisited neighbour
// and backing up when there is none: long winding corridors. The trail
// keeps the side by which each cell on it was entered, a byte a cell, so
// backing up is a step back across it.
#include "tools/mazetool/generators/carved_sides.h"

void carveBacktracker(CarvedSides& carved, Random& random)
{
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
    std::vector<unsigned char> trail;
    for (;;) {
        // The sides toward an unvisited neighbour, in the order north,
        // east, south, west.
        Side choices[4] {};
        int count = 0;
        choices[count] = north;
        count += row > 0 && (bits[cell - rowLength] & visited) == 0 ? 1 : 0;
        choices[count] = east;
        count += col < cols - 1 && (bits[cell + 1] & visited) == 0 ? 1 : 0;
        choices[count] = south;
        count += row < rows - 1 && (bits[cell + rowLength] & visited) == 0 ? 1 : 0;
        choices[count] = west;
        count += col > 0 && (bits[cell - 1] & visited) == 0 ? 1 : 0;
        if (count == 0) {
            if (trail.empty())
                return;
            move(opposite(static_cast<Side>(trail.back())));
            trail.pop_back();
            continue;
        }
        const Side side = choices[random.pick(count)];
        carved.open(cell, side);
        move(side);
        bits[cell] |= visited;
        trail.push_back(static_cast<unsigned char>(side));
    }
}
