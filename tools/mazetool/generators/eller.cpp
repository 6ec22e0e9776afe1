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
// whatever the number of rows, and no search. (The joins and leaves of a
// row are one chain of loads and stores through the rings, each reading
// entries the one before may have written: about 12 ns a cell on our
// machine, whether the coins are branched on or not.)
#include "tools/mazetool/generators/algorithm.h"
#include "tools/mazetool/generators/carved_sides.h"

#include <cstdint>
#include <vector>

namespace {

class RowSets {
public:
    explicit RowSets(int cols)
        : west_(static_cast<std::size_t>(cols))
        , east_(static_cast<std::size_t>(cols))
    {
        for (std::uint32_t c = 0; c < west_.size(); ++c)
            west_[c] = east_[c] = c;
    }

    bool together(std::uint32_t c) const { return east_[c] == c + 1; }
    bool alone(std::uint32_t c) const { return east_[c] == c; }

    // Joins the set of column c + 1 to that of c, which must differ. The
    // rings meet where c's passes from c to what follows it and c + 1's
    // comes to c + 1; whether one set lies within the other or beside it,
    // c + 1's ring goes in between.
    void join(std::uint32_t c)
    {
        const std::uint32_t after = east_[c];
        const std::uint32_t before = west_[c + 1];
        east_[before] = after;
        west_[after] = before;
        east_[c] = c + 1;
        west_[c + 1] = c;
    }

    // Takes column c out of its set, into a set of its own.
    void leave(std::uint32_t c)
    {
        const std::uint32_t before = west_[c];
        const std::uint32_t after = east_[c];
        east_[before] = after;
        west_[after] = before;
        west_[c] = east_[c] = c;
    }

private:
    std::vector<std::uint32_t> west_;
    std::vector<std::uint32_t> east_;
};

class EllerRows : public RowCarver {
public:
    EllerRows(int rows, int cols)
        : rows_(rows)
        , cols_(static_cast<std::uint32_t>(cols))
        , sets_(cols)
    {
    }

    void carveRow(unsigned char* row, unsigned char* /*above*/, Random& sharedRandom) override
    {
        Random random = sharedRandom;
        CoinFlips coins = coins_;
        const bool bottom = ++r_ == rows_;
        for (std::uint32_t c = 0; c + 1 < cols_; ++c) {
            if ((bottom || coins.flip(random) != 0) && !sets_.together(c)) {
                sets_.join(c);
                row[c] |= CarvedSides::eastOpen;
            }
        }
        if (!bottom) {
            for (std::uint32_t c = 0; c < cols_; ++c) {
                if (coins.flip(random) != 0 && !sets_.alone(c))
                    sets_.leave(c);
                else
                    row[c] |= CarvedSides::southOpen;
            }
        }
        coins_ = coins;
        sharedRandom = random;
    }

private:
    int rows_ = 0;
    std::uint32_t cols_ = 0;
    int r_ = 0; // rows carved
    RowSets sets_;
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

const Algorithm ellerAlgorithm = {
    "eller",
    "row by row, short runs across, the bottom row joined up",
    carveEller,
    nullptr,
    true,
    false,
    false,
    ellerRows,
};
