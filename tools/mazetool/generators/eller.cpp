// Eller's algorithm: row by row from the top, holding only what one row
// needs. Each cell of the row belongs to a set, the cells joined through
// the rows above. A coin joins each cell to its east neighbour when the two
// are in different sets; then a coin at each cell either opens it down or
// takes it out of its set (the cell below starts a set of its own), except
// that the last cell left in a set always opens down. The bottom row joins,
// from west to east, every pair of neighbours still in different sets. So
// the passages along a row are short runs, and the bottom row is joined
// wherever it can be.
//
// A set is a ring of its cells in column order: west[c] and east[c] are
// the cells of c's set before and after it, wrapping around (a cell alone
// is its own ring). Sets in a row never cross (a < b < c < d with a and c
// in one set, b and d in another would need two ways above the row that
// cross), so columns c and c + 1 are in one set exactly when east[c] is
// c + 1, and joining or leaving is a few stores: 8 bytes a column,
// whatever the number of rows, and no search. A join puts c + 1's ring in
// between c and what followed it, which keeps column order whether one set
// lies within the other or beside it. (The joins and leaves of a row are
// one chain of loads and stores through the rings, each reading entries
// the one before may have written: 10 to 13 ns a cell on our machine,
// whether the coins are branched on or not.)
#include "tools/mazetool/generators/algorithm.h"
#include "tools/mazetool/generators/carved_sides.h"

#include <cstdint>
#include <vector>

namespace {

class EllerRows : public RowCarver {
public:
    EllerRows(int rows, int cols)
        : rows_(rows)
        , cols_(static_cast<std::uint32_t>(cols))
        , westRing_(static_cast<std::size_t>(cols))
        , eastRing_(static_cast<std::size_t>(cols))
    {
        for (std::uint32_t c = 0; c < cols_; ++c)
            westRing_[c] = eastRing_[c] = c;
    }

    // The rings and the random source are held in locals while a row is
    // carved: a store into the row's bytes could alias any object the
    // compiler cannot see is apart, so members would be read again after
    // every cell.
    void carveRow(unsigned char* row, unsigned char* /*above*/, Random& sharedRandom) override
    {
        Random random = sharedRandom;
        CoinFlips coins = coins_;
        std::uint32_t* const west = westRing_.data();
        std::uint32_t* const east = eastRing_.data();
        const std::uint32_t cols = cols_;
        const bool bottom = ++r_ == rows_;
        for (std::uint32_t c = 0; c + 1 < cols; ++c) {
            // c and c + 1 are in one set when east[c] is c + 1. To join,
            // c + 1's ring goes in between c and what followed it.
            if ((bottom || coins.flip(random) != 0) && east[c] != c + 1) {
                const std::uint32_t after = east[c];
                const std::uint32_t before = west[c + 1];
                east[before] = after;
                west[after] = before;
                east[c] = c + 1;
                west[c + 1] = c;
                row[c] |= CarvedSides::eastOpen;
            }
        }
        if (!bottom) {
            for (std::uint32_t c = 0; c < cols; ++c) {
                // A cell alone in its set (east[c] is c) opens down always;
                // any other leaves its ring by a coin.
                if (coins.flip(random) != 0 && east[c] != c) {
                    const std::uint32_t before = west[c];
                    const std::uint32_t after = east[c];
                    east[before] = after;
                    west[after] = before;
                    west[c] = east[c] = c;
                } else {
                    row[c] |= CarvedSides::southOpen;
                }
            }
        }
        coins_ = coins;
        sharedRandom = random;
    }

private:
    int rows_ = 0;
    std::uint32_t cols_ = 0;
    int r_ = 0; // rows carved
    std::vector<std::uint32_t> westRing_;
    std::vector<std::uint32_t> eastRing_;
    CoinFlips coins_;
};

std::unique_ptr<RowCarver> ellerRows(int rows, int cols, const CarveSettings& /*settings*/)
{
    return std::make_unique<EllerRows>(rows, cols);
}

void carveEller(CarvedSides& carved, Random& random, const CarveSettings& settings)
{
    carveByRows(carved, *ellerRows(carved.rows, carved.cols, settings), random);
}

} // namespace

extern const Algorithm ellerAlgorithm = {
    "eller",
    "row by row, short runs across, the bottom row joined up",
    carveEller,
    nullptr,
    true,
    false,
    false,
    ellerRows,
};
