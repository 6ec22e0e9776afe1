// Depth first from a random cell, carving into a random unvisited neighbour
// and backing up when there is none: long winding corridors. The trail
// keeps the side by which each cell on it was entered, a byte a cell, so
// backing up is a step back across it.
//
// The loop keeps the random source, the trail's top and the position in
// locals: a store through the byte arrays could alias any object the
// compiler cannot see is apart, so members would be reloaded at every step.
#include "tools/mazetool/generators/algorithm.h"
#include "tools/mazetool/generators/carved_sides.h"

namespace {

// What a step forward does, for each mask of free sides (bit `side` for
// each) and each draw modulo 12: the side chosen among the free ones, taken
// in the order north, east, south, west, the step across it and where the
// opened side is recorded: one lookup a step. 12 is a multiple of every
// count of free sides, so the choice is the one Random::pick makes.
struct Choice {
    Step step;
    CarvedSides::Record record;
    unsigned char side;
};

struct Choices {
    explicit Choices(const CarvedSides& carved)
    {
        const Steps steps(carved.cols);
        for (unsigned mask = 0; mask < 16; ++mask) {
            Side side[4] {};
            for (Side s : allSides) {
                if ((mask & (1U << static_cast<unsigned>(s))) != 0)
                    side[count[mask]++] = s;
            }
            for (int draw = 0; draw < 12; ++draw) {
                const Side chosen = count[mask] == 0 ? north : side[draw % count[mask]];
                byMask[mask][draw]
                    = { steps.across[chosen], carved.recordOf(chosen), static_cast<unsigned char>(chosen) };
            }
        }
    }

    int count[16] {};
    Choice byMask[16][12] {};
};

void carveBacktracker(CarvedSides& carved, Random& sharedRandom, const CarveSettings& /*settings*/)
{
    Random random = sharedRandom;
    constexpr unsigned visitedShift = 2;
    constexpr unsigned char visited = 1U << visitedShift;
    unsigned char* const bits = carved.bits.data();
    const int rows = carved.rows;
    const int cols = carved.cols;
    const auto rowLength = static_cast<CellIndex>(cols);
    const Steps steps(cols);
    const Choices choices(carved);

    auto cell = static_cast<CellIndex>(random.below(carved.size()));
    int row = static_cast<int>(cell / rowLength);
    int col = static_cast<int>(cell % rowLength);
    auto move = [&](const Step& step) {
        cell += static_cast<CellIndex>(step.cell);
        row += step.row;
        col += step.col;
    };
    bits[cell] |= visited;
    // At most one entry a cell, the first cell's excepted; pages never
    // reached are never touched.
    BigArray<unsigned char> trailBlock(carved.bits.size());
    unsigned char* const trail = trailBlock.data();
    std::size_t depth = 0;
    for (;;) {
        // The sides toward an unvisited neighbour as a mask, bit `side` for
        // each, without a branch on the marks, which are as good as random:
        // a side on the border looks at the cell itself, visited already.
        const unsigned northMark = bits[row > 0 ? cell - rowLength : cell];
        const unsigned eastMark = bits[col < cols - 1 ? cell + 1 : cell];
        const unsigned southMark = bits[row < rows - 1 ? cell + rowLength : cell];
        const unsigned westMark = bits[col > 0 ? cell - 1 : cell];
        const unsigned free = ((northMark & visited) << north | (eastMark & visited) << east
                                  | (southMark & visited) << south | (westMark & visited) << west)
                >> visitedShift
            ^ 15U;
        if (free == 0) {
            if (depth == 0)
                break;
            move(steps.across[opposite(static_cast<Side>(trail[--depth]))]);
            continue;
        }
        const Choice& choice = choices.byMask[free][random.drawForPick(choices.count[free]) % 12];
        bits[cell + static_cast<CellIndex>(choice.record.cellOffset)] |= choice.record.bit;
        move(choice.step);
        bits[cell] |= visited;
        trail[depth++] = choice.side;
    }
    sharedRandom = random;
}

} // namespace

const Algorithm backtrackerAlgorithm = {
    "backtracker",
    "long winding corridors",
    carveBacktracker,
    nullptr,
    true,
    false,
    false,
};
