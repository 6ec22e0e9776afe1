// Eller's algorithm: row by row from the top, holding only what one row
// needs. Each cell of the row belongs to a set, the cells joined through
// the rows above. A coin joins each cell to its east neighbour when the two
// are in different sets; then each set opens down from at least one of its
// cells (from each cell by a coin, from the last one by force when none
// has yet), and the cells of the next row that were not opened into start
// sets of their own. The bottom row joins every pair of neighbours still
// in different sets. So every part of the maze above a row reaches down
// into it, and the passages of a row are short runs.
//
// A set is a label, 0 to cols - 1, with a union-find over the labels of the
// row: 21 bytes a column, whatever the number of rows.
#include "tools/mazetool/generators/algorithm.h"
#include "tools/mazetool/generators/carved_sides.h"

#include <cstdint>
#include <vector>

namespace {

class RowSets {
public:
    explicit RowSets(int cols)
        : label_(static_cast<std::size_t>(cols))
        , parent_(static_cast<std::size_t>(cols))
        , count_(static_cast<std::size_t>(cols))
        , renamed_(static_cast<std::size_t>(cols))
        , wentDown_(static_cast<std::size_t>(cols))
    {
        for (std::uint32_t c = 0; c < label_.size(); ++c)
            label_[c] = parent_[c] = c;
    }

    // Joins the sets of columns c and c + 1 when they differ and `join`
    // says so; true when they were joined.
    bool joinEast(int c, bool join)
    {
        const std::uint32_t west = root(label_[static_cast<std::size_t>(c)]);
        const std::uint32_t eastRoot = root(label_[static_cast<std::size_t>(c) + 1]);
        if (west == eastRoot || !join)
            return false;
        parent_[eastRoot] = west;
        return true;
    }

    // Opens down: `down(c, lastOfSet)` says whether column c opens south,
    // told whether c is the last cell of its set that can, with none of
    // the set opened yet. Then labels the next row: a cell opened into
    // keeps its set, every other starts one of its own.
    template <typename Down>
    void openDown(Down down)
    {
        const std::size_t cols = label_.size();
        for (std::size_t c = 0; c < cols; ++c) {
            const std::uint32_t set = root(label_[c]);
            label_[c] = set;
            count_[set] = 0;
            wentDown_[set] = 0;
            renamed_[set] = none;
        }
        for (std::size_t c = 0; c < cols; ++c)
            ++count_[label_[c]];
        std::uint32_t next = 0;
        for (std::size_t c = 0; c < cols; ++c) {
            const std::uint32_t set = label_[c];
            const bool forced = --count_[set] == 0 && wentDown_[set] == 0;
            std::uint32_t fresh = next;
            if (down(static_cast<int>(c), forced)) {
                wentDown_[set] = 1;
                if (renamed_[set] == none)
                    renamed_[set] = next++;
                fresh = renamed_[set];
            } else {
                ++next;
            }
            label_[c] = fresh;
            parent_[fresh] = fresh;
        }
    }

private:
    static constexpr std::uint32_t none = ~std::uint32_t { 0 };

    std::uint32_t root(std::uint32_t set)
    {
        while (parent_[set] != set) {
            parent_[set] = parent_[parent_[set]];
            set = parent_[set];
        }
        return set;
    }

    std::vector<std::uint32_t> label_; // the set of each column
    std::vector<std::uint32_t> parent_; // union-find over the labels
    std::vector<std::uint32_t> count_; // cells of each set not yet passed
    std::vector<std::uint32_t> renamed_; // a set's label in the next row
    std::vector<unsigned char> wentDown_; // whether a set has opened down
};

void carveEller(CarvedSides& carved, Random& sharedRandom, const CarveSettings& /*settings*/)
{
    Random random = sharedRandom;
    CoinFlips coins;
    const int rows = carved.rows;
    const int cols = carved.cols;
    RowSets sets(cols);
    unsigned char* row = carved.bits.data();
    for (int r = 0; r < rows; ++r, row += cols) {
        const bool bottom = r + 1 == rows;
        for (int c = 0; c + 1 < cols; ++c) {
            if (sets.joinEast(c, bottom || coins.flip(random) != 0))
                row[c] |= CarvedSides::eastOpen;
        }
        if (bottom)
            break;
        sets.openDown([&](int c, bool forced) {
            const bool down = coins.flip(random) != 0 || forced;
            if (down)
                row[c] |= CarvedSides::southOpen;
            return down;
        });
    }
    sharedRandom = random;
}

} // namespace

const Algorithm ellerAlgorithm = {
    "eller",
    "row by row: every part above a row reaches down into it; short runs across",
    carveEller,
    nullptr,
    true,
    false,
    false,
};
