// Row by row from the top: the top row is one corridor; in every other row
// a coin at each cell either carries the current run of cells on east or
// closes it, and a closed run opens north from one of its cells, chosen at
// random. So every run of a row below the top has exactly one way up, and
// every way to the top row climbs without ever going down. No search: each
// row writes its own east sides and the row above's south sides, so a row
// is final once the next is carved.
#include "tools/mazetool/generators/algorithm.h"
#include "tools/mazetool/generators/carved_sides.h"
#include "tools/mazetool/generators/coin_bytes.h"

#include <algorithm>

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
        // A coin of 1 closes the run at its cell (the row's last cell closes
        // always), of 0 carries it on east. 64 cells a draw: the east sides
        // are spread from the coins, and each closed run found by its bit.
        static constexpr CoinBytes eastSides(CarvedSides::eastOpen, 0);
        int runStart = 0;
        for (int base = 0; base < cols_; base += 64) {
            const auto count = static_cast<unsigned>(std::min(64, cols_ - base));
            const bool last = base + static_cast<int>(count) == cols_;
            const unsigned flips = last ? count - 1 : count;
            std::uint64_t closes = flips > 0 ? coins_.take(flips, sharedRandom) : 0;
            if (last)
                closes |= std::uint64_t { 1 } << (count - 1);
            eastSides.spread(closes, count, row + base);
            while (closes != 0) {
                const int end = base + __builtin_ctzll(closes);
                closes &= closes - 1;
                const int runLength = end - runStart + 1;
                // The same number below() gives; pick() divides by a constant.
                const int up = runLength <= 4
                    ? sharedRandom.pick(runLength)
                    : static_cast<int>(sharedRandom.below(static_cast<std::uint64_t>(runLength)));
                above[runStart + up] |= CarvedSides::southOpen;
                runStart = end + 1;
            }
        }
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

extern const Algorithm sidewinderAlgorithm = {
    "sidewinder",
    "one corridor along the top, every run below it opens up once",
    carveSidewinder,
    nullptr,
    true,
    false,
    false,
    sidewinderRows,
};
