// Row by row from the top: the top row is one corridor; in every other row
// a coin at each cell either carries the current run of cells on east or
// closes it, and a closed run opens north from one of its cells, chosen at
// random. So every run of a row below the top has exactly one way up, and
// every way to the top row climbs without ever going down. No search: each
// row writes its own east sides and the row above's south sides, so a row
// is final once the next is carved.
#include "tools/mazetool/generators/algorithm.h"
#include "tools/mazetool/generators/carved_sides.h"

namespace {

class SidewinderRows : public RowCarver {
public:
    explicit SidewinderRows(int cols)
        : cols_(cols)
    {
    }

    void carveRow(unsigned char* row, unsigned char* above, Random& sharedRandom) override
    {
        if (above == nullptr) {
            for (int c = 0; c + 1 < cols_; ++c)
                row[c] = CarvedSides::eastOpen;
            return;
        }
        Random random = sharedRandom;
        CoinFlips coins = coins_;
        int runStart = 0;
        for (int c = 0; c < cols_; ++c) {
            if (c + 1 < cols_ && coins.flip(random) == 0) {
                row[c] = CarvedSides::eastOpen;
                continue;
            }
            const auto runLength = static_cast<std::uint64_t>(c - runStart + 1);
            above[runStart + static_cast<int>(random.below(runLength))] |= CarvedSides::southOpen;
            runStart = c + 1;
        }
        coins_ = coins;
        sharedRandom = random;
    }

private:
    int cols_ = 0;
    CoinFlips coins_;
};

std::unique_ptr<RowCarver> sidewinderRows(int /*rows*/, int cols, const CarveSettings& /*settings*/)
{
    return std::make_unique<SidewinderRows>(cols);
}

void carveSidewinder(CarvedSides& carved, Random& random, const CarveSettings& settings)
{
    carveByRows(carved, *sidewinderRows(carved.rows, carved.cols, settings), random);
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
    sidewinderRows,
};
