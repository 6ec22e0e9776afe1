// Recursive division: walls are added to an open field. A chamber (at
// first the whole grid) is cut by a straight wall across it with one gap,
// across its longer side (by a coin when square), at a random line and with
// the gap at a random place; both halves are cut again, until every
// chamber is one cell wide, a straight corridor. Long straight walls, and
// every wall line of a cut has exactly one way through it.
//
// The chambers still to cut wait on an explicit list, not the call stack:
// the list is as long as the cutting is deep, which on average grows with
// the log of the side (a cut at a random line, as quicksort's pivot) but
// has no bound below the side itself.
#include "tools/mazetool/generators/algorithm.h"
#include "tools/mazetool/generators/carved_sides.h"

#include <vector>

namespace {

struct Chamber {
    int row = 0;
    int col = 0;
    int rows = 0;
    int cols = 0;
};

void openField(CarvedSides& carved)
{
    unsigned char* bits = carved.bits.data();
    for (int r = 0; r < carved.rows; ++r, bits += carved.cols) {
        const unsigned char south = r + 1 < carved.rows ? CarvedSides::southOpen : 0;
        for (int c = 0; c + 1 < carved.cols; ++c)
            bits[c] = CarvedSides::eastOpen | south;
        bits[carved.cols - 1] = south;
    }
}

void carveDivision(CarvedSides& carved, Random& sharedRandom, const CarveSettings& /*settings*/)
{
    Random random = sharedRandom;
    CoinFlips coins;
    openField(carved);
    unsigned char* const bits = carved.bits.data();
    const auto rowLength = static_cast<std::size_t>(carved.cols);
    auto at = [&](int row, int col) {
        return bits + static_cast<std::size_t>(row) * rowLength + static_cast<std::size_t>(col);
    };
    std::vector<Chamber> waiting;
    auto cutLater = [&waiting](Chamber chamber) {
        if (chamber.rows >= 2 && chamber.cols >= 2)
            waiting.push_back(chamber);
    };
    cutLater({ 0, 0, carved.rows, carved.cols });
    while (!waiting.empty()) {
        const Chamber chamber = waiting.back();
        waiting.pop_back();
        const bool across = chamber.cols < chamber.rows || (chamber.cols == chamber.rows && coins.flip(random) != 0);
        if (across) {
            // A wall under the first `above` rows, its gap `gap` cells in.
            const int above = 1 + static_cast<int>(random.below(static_cast<std::uint64_t>(chamber.rows - 1)));
            const int gap = static_cast<int>(random.below(static_cast<std::uint64_t>(chamber.cols)));
            unsigned char* line = at(chamber.row + above - 1, chamber.col);
            for (int c = 0; c < chamber.cols; ++c)
                line[c] &= c == gap ? 0xff : static_cast<unsigned char>(~CarvedSides::southOpen);
            cutLater({ chamber.row, chamber.col, above, chamber.cols });
            cutLater({ chamber.row + above, chamber.col, chamber.rows - above, chamber.cols });
        } else {
            // A wall east of the first `left` columns, its gap `gap` cells down.
            const int left = 1 + static_cast<int>(random.below(static_cast<std::uint64_t>(chamber.cols - 1)));
            const int gap = static_cast<int>(random.below(static_cast<std::uint64_t>(chamber.rows)));
            unsigned char* line = at(chamber.row, chamber.col + left - 1);
            for (int r = 0; r < chamber.rows; ++r, line += rowLength)
                *line &= r == gap ? 0xff : static_cast<unsigned char>(~CarvedSides::eastOpen);
            cutLater({ chamber.row, chamber.col, chamber.rows, left });
            cutLater({ chamber.row, chamber.col + left, chamber.rows, chamber.cols - left });
        }
    }
    sharedRandom = random;
}

} // namespace

extern const Algorithm divisionAlgorithm = {
    "division",
    "long straight walls with one gap each, cutting the grid into rooms",
    carveDivision,
    nullptr,
    true,
    false,
    false,
};
