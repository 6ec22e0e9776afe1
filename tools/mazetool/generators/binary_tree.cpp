// Every cell opens its south or its east side, by the toss of a coin; a
// cell in the bottom row can only open east, one in the right column only
// south. Every way therefore runs down and to the right into the
// bottom-right corner, and the bottom row and the right column are each
// one open corridor. One bit a cell and no search: the grid is written
// once, in order.
#include "tools/mazetool/generators/algorithm.h"
#include "tools/mazetool/generators/carved_sides.h"

namespace {

void carveBinaryTree(CarvedSides& carved, Random& sharedRandom, const CarveSettings& /*settings*/)
{
    Random random = sharedRandom;
    CoinFlips coins;
    unsigned char* bits = carved.bits.data();
    const int rows = carved.rows;
    const int cols = carved.cols;
    for (int r = 0; r + 1 < rows; ++r, bits += cols) {
        // A coin of 0 opens east (bit 1), of 1 south (bit 2).
        for (int c = 0; c + 1 < cols; ++c)
            bits[c] = static_cast<unsigned char>(CarvedSides::eastOpen << coins.flip(random));
        bits[cols - 1] = CarvedSides::southOpen;
    }
    for (int c = 0; c + 1 < cols; ++c)
        bits[c] = CarvedSides::eastOpen;
    sharedRandom = random;
}

} // namespace

const Algorithm binaryTreeAlgorithm = {
    "binary-tree",
    "every way runs down and right, corridors along the bottom and right",
    carveBinaryTree,
    nullptr,
    true,
    false,
    false,
};
