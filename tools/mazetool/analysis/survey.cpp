// One pass over the cells, row by row, for the copies, the border and the
// connected parts, unless the search from the start has shown already that
// there is one part.
#include "tools/mazetool/analysis/survey.h"

#include <algorithm>
#include <numeric>

namespace {

// Connected parts of the grid, where a side links its two cells if either
// of its copies is open, counted in one raster scan: each cell starts a
// part of its own, and each link that joins two parts not yet joined takes
// one away. A union-find over the cells of two rows at a time (the row
// above and this one) is all it keeps, so memory is a few bytes a column.
class PartCounter {
public:
    explicit PartCounter(int cols)
        : cols_(static_cast<std::uint32_t>(cols))
        , parent_(2 * static_cast<std::size_t>(cols))
        , renamed_(2 * static_cast<std::size_t>(cols))
        , roots_(static_cast<std::size_t>(cols))
        , size_(2 * static_cast<std::size_t>(cols))
        , sizeAbove_(static_cast<std::size_t>(cols))
    {
    }

    // Row `row` of the grid, whose cells lie at `cells`; `above` is the row
    // before it, or null for the first. `startCol` is the column of the
    // start when it lies in this row, else -1.
    void addRow(const Cell* cells, const Cell* above, int startCol)
    {
        const std::uint32_t here = cols_; // this row's cells are cols_ + c, the row above's c
        for (std::uint32_t c = 0; c < cols_; ++c) {
            parent_[here + c] = here + c;
            size_[here + c] = 1;
            ++parts_;
            if (c > 0 && (cells[c].west == 0 || cells[c - 1].east == 0))
                join(here + c, here + c - 1);
            if (above != nullptr && (cells[c].north == 0 || above[c].south == 0))
                join(here + c, c);
        }
        // This row becomes the row above: each cell points at the first
        // cell of this row in its part, which points at itself.
        if (startCol >= 0)
            start_ = here + static_cast<std::uint32_t>(startCol);
        // Every root is found before the row above's entries are written over.
        for (std::uint32_t c = 0; c < cols_; ++c)
            roots_[c] = find(here + c);
        const std::uint32_t startRoot = start_ != none ? find(start_) : none;
        std::fill(renamed_.begin(), renamed_.end(), none);
        for (std::uint32_t c = 0; c < cols_; ++c) {
            const std::uint32_t root = roots_[c];
            if (renamed_[root] == none) {
                renamed_[root] = c;
                sizeAbove_[c] = size_[root];
            }
            parent_[c] = renamed_[root];
        }
        // The start's part goes on below, or has ended: then its size is known.
        if (startRoot != none) {
            start_ = renamed_[startRoot];
            if (start_ == none)
                startPartSize_ = size_[startRoot];
        }
        for (std::uint32_t c = 0; c < cols_; ++c)
            size_[c] = sizeAbove_[c];
    }

    std::uint64_t parts() const { return parts_; }

    // The cells of the part the start lies in, once every row is added; 0
    // when no row had the start.
    std::uint64_t startPartSize() const { return start_ != none ? size_[find(start_)] : startPartSize_; }

private:
    static constexpr std::uint32_t none = ~std::uint32_t { 0 };

    std::uint32_t find(std::uint32_t at)
    {
        while (parent_[at] != at) {
            parent_[at] = parent_[parent_[at]];
            at = parent_[at];
        }
        return at;
    }

    std::uint32_t find(std::uint32_t at) const
    {
        while (parent_[at] != at)
            at = parent_[at];
        return at;
    }

    void join(std::uint32_t a, std::uint32_t b)
    {
        a = find(a);
        b = find(b);
        if (a == b)
            return;
        // The row above's cells keep pointing within it, so a later row's
        // renaming finds every root among this row's cells or above.
        parent_[std::max(a, b)] = std::min(a, b);
        size_[std::min(a, b)] += size_[std::max(a, b)];
        --parts_;
    }

    std::uint32_t cols_;
    std::vector<std::uint32_t> parent_;
    std::vector<std::uint32_t> renamed_; // by root: the first cell of this row in its part
    std::vector<std::uint32_t> roots_; // by column: the root of this row's cell
    std::vector<std::uint64_t> size_; // by root: the cells of its part so far
    std::vector<std::uint64_t> sizeAbove_;
    std::uint32_t start_ = none; // the start's cell or its part's representative
    std::uint64_t startPartSize_ = 0; // once the start's part has ended
    std::uint64_t parts_ = 0;
};

// The copies and the border of one row's cells.
void surveyRow(const Maze& maze, int r, std::size_t listed, Survey& found)
{
    const Cell* block = cellBlock(maze);
    const int cols = maze.cols;
    auto cell = static_cast<CellIndex>(static_cast<std::uint64_t>(r) * static_cast<std::uint64_t>(cols));
    for (int c = 0; c < cols; ++c, ++cell) {
        const Cell& walls = block[cell];
        if (r == 0 && walls.north == 0)
            found.borderGaps.push_back({ cell, north });
        // Each shared side once, from the cell before it.
        auto shared = [&](Side side, unsigned char mine, unsigned char theirs) {
            found.links += static_cast<unsigned>(mine == 0) | static_cast<unsigned>(theirs == 0);
            if ((mine != 0) != (theirs != 0) && found.disagreementCount++ < listed)
                found.disagreements.push_back({ cell, side, theirs != 0 });
        };
        if (c == cols - 1) {
            if (walls.east == 0)
                found.borderGaps.push_back({ cell, east });
        } else {
            shared(east, walls.east, block[cell + 1].west);
        }
        if (r == maze.rows - 1) {
            if (walls.south == 0)
                found.borderGaps.push_back({ cell, south });
        } else {
            shared(south, walls.south, block[cell + static_cast<CellIndex>(cols)].north);
        }
        if (c == 0 && walls.west == 0)
            found.borderGaps.push_back({ cell, west });
    }
}

} // namespace

Survey survey(const Maze& maze, CellIndex start, std::size_t listed)
{
    Survey found;
    const Grid grid(maze);
    if (grid.size() == 0)
        return found;
    const int startRow = start != noStart ? grid.rowOf(start) : -1;
    const int startCol = start != noStart ? grid.colOf(start) : -1;
    PartCounter parts(maze.cols);
    for (int r = 0; r < maze.rows; ++r) {
        surveyRow(maze, r, listed, found);
        parts.addRow(maze.cells[r], r > 0 ? maze.cells[r - 1] : nullptr, r == startRow ? startCol : -1);
    }
    found.parts = parts.parts();
    found.startPartSize = parts.startPartSize();
    found.loops = found.links + found.parts - grid.size();
    return found;
}
