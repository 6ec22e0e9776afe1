// Every cell opens its south or its east side, by the toss of a coin; a
// cell in the bottom row can only open east, one in the right column only
// south. Every way therefore runs down and to the right into the
// bottom-right corner, and the bottom row and the right column are each
// one open corridor. One bit a cell and no search: a row at a time, each
// final once carved.
#include "tools/mazetool/generators/algorithm.h"
#include "tools/mazetool/generators/carved_sides.h"
#include "tools/mazetool/generators/coin_bytes.h"

#include <algorithm>

namespace {

class BinaryTreeRows : public RowCarver {
public:
    BinaryTreeRows(int rows, int cols)
        : rows_(rows)
        , cols_(cols)
    {
    }

    void carveRow(unsigned char* row, unsigned char* /*above*/, Random& sharedRandom) override
    {
        if (++r_ == rows_) {
            for (int c = 0; c + 1 < cols_; ++c)
                row[c] = CarvedSides::eastOpen;
            return;
        }
        // A coin of 0 opens east, of 1 south; 64 cells a draw.
        static constexpr CoinBytes sides(CarvedSides::eastOpen, CarvedSides::southOpen);
        for (int c = 0; c + 1 < cols_; c += 64) {
            const auto count = static_cast<unsigned>(std::min(64, cols_ - 1 - c));
            sides.spread(coins_.take(count, sharedRandom), count, row + c);
        }
        row[cols_ - 1] = CarvedSides::southOpen;
    }

private:
    int rows_ = 0;
    int cols_ = 0;
    int r_ = 0; // rows carved
    CoinFlips coins_;
};

std::unique_ptr<RowCarver> binaryTreeRows(int rows, int cols, const CarveSettings& /*settings*/)
{
    return std::make_unique<BinaryTreeRows>(rows, cols);
}

void carveBinaryTree(CarvedSides& carved, Random& random, const CarveSettings& settings)
{
    carveByRows(carved, *binaryTreeRows(carved.rows, carved.cols, settings), random);
}

} // namespace

extern const Algorithm binaryTreeAlgorithm = {
    "binary-tree",
    "every way runs down and right, corridors along the bottom and right",
    carveBinaryTree,
    nullptr,
    true,
    false,
    false,
    binaryTreeRows,
};
