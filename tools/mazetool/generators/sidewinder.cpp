// Row by row from the top: the top row is one corridor; in every other row
// a coin at each cell either carries the current run of cells on east or
// closes it, and a closed run opens north from one of its cells, chosen at
// random. So every run of a row below the top has exactly one way up, and
// every way to the top row climbs without ever going down. No search: each
// row writes its own east sides and the row above's south sides.
#include "tools/mazetool/generators/algorithm.h"
#include "tools/mazetool/generators/carved_sides.h"

namespace {

void carveSidewinder(CarvedSides& carved, Random& sharedRandom, const CarveSettings& /*settings*/)
{
    Random random = sharedRandom;
    CoinFlips coins;
    unsigned char* row = carved.bits.data();
    const int rows = carved.rows;
    const int cols = carved.cols;
    for (int c = 0; c + 1 < cols; ++c)
        row[c] = CarvedSides::eastOpen;
    for (int r = 1; r < rows; ++r) {
        unsigned char* above = row;
        row += cols;
        int runStart = 0;
        for (int c = 0; c < cols; ++c) {
            if (c + 1 < cols && coins.flip(random) == 0) {
                row[c] = CarvedSides::eastOpen;
                continue;
            }
            const auto runLength = static_cast<std::uint64_t>(c - runStart + 1);
            above[runStart + static_cast<int>(random.below(runLength))] |= CarvedSides::southOpen;
            runStart = c + 1;
        }
    }
    sharedRandom = random;
}

} // namespace

const Algorithm sidewinderAlgorithm = {
    "sidewinder",
    "one corridor along the top, every run below it opens up once",
    carveSidewinder,
    nullptr,
    true,
    false,
    false,
};
