// Loop-erased random walks into a growing tree: every perfect maze of the
// grid is equally likely. Each cell's byte holds, besides its carved sides,
// whether it is in the tree and the side a walk last left it by; walking
// over a cell again overwrites that side, which erases the loop the walk
// made.
#include "tools/mazetool/generators/carved_sides.h"

namespace {

constexpr unsigned char inTree = 4;
constexpr unsigned headingShift = 4;
constexpr unsigned char headingBits = 3U << headingShift;

// The sides a walk may take from a cell, in the order north, east, south,
// west, for each set of outer borders the cell touches (bit `side` set
// when that side is on the border).
struct WayOut {
    int count = 0;
    Side sides[4] {};
};

struct WaysOut {
    WayOut byBorder[16];
    constexpr WaysOut()
    {
        for (int border = 0; border < 16; ++border) {
            WayOut& way = byBorder[border];
            for (Side side : allSides) {
                if ((border & (1 << side)) == 0)
                    way.sides[way.count++] = side;
            }
        }
    }
};

constexpr WaysOut waysOut;

} // namespace

void carveWilson(CarvedSides& carved, Random& random)
{
    unsigned char* bits = carved.bits.data();
    const int rows = carved.rows;
    const int cols = carved.cols;
    const Steps steps(cols);
    bits[random.below(carved.size())] |= inTree;

    CellIndex begin = 0;
    for (int beginRow = 0; beginRow < rows; ++beginRow) {
        for (int beginCol = 0; beginCol < cols; ++beginCol, ++begin) {
            CellIndex cell = begin;
            int row = beginRow;
            int col = beginCol;
            auto move = [&](Side side) {
                const Step& step = steps.across[side];
                cell += static_cast<CellIndex>(step.cell);
                row += step.row;
                col += step.col;
            };
            while ((bits[cell] & inTree) == 0) {
                Side side = north;
                if (static_cast<unsigned>(row - 1) < static_cast<unsigned>(rows - 2)
                    && static_cast<unsigned>(col - 1) < static_cast<unsigned>(cols - 2)) {
                    // Away from the border: all four ways, and below(4)
                    // never draws again, so it is the draw's last two bits.
                    side = static_cast<Side>(random.next() & 3U);
                } else {
                    const int border = (row == 0 ? 1 << north : 0) | (col == cols - 1 ? 1 << east : 0)
                        | (row == rows - 1 ? 1 << south : 0) | (col == 0 ? 1 << west : 0);
                    const WayOut& way = waysOut.byBorder[border];
                    side = way.sides[random.pick(way.count)];
                }
                bits[cell] = static_cast<unsigned char>(
                    (bits[cell] & ~unsigned { headingBits }) | (static_cast<unsigned>(side) << headingShift));
                move(side);
            }
            cell = begin;
            row = beginRow;
            col = beginCol;
            while ((bits[cell] & inTree) == 0) {
                const auto side = static_cast<Side>((bits[cell] & headingBits) >> headingShift);
                bits[cell] |= inTree;
                carved.open(cell, side);
                move(side);
            }
        }
    }
}
