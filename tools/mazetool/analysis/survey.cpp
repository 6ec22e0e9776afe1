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

// The disagreements of row `r`, in reading order (east, then south, of each
// cell), for a row where the fast count found some.
void listDisagreements(const Maze& maze, int r, std::size_t listed, Survey& found)
{
    const Cell* row = maze.cells[r];
    const Cell* below = r + 1 < maze.rows ? maze.cells[r + 1] : nullptr;
    const auto first = static_cast<CellIndex>(static_cast<std::uint64_t>(r) * static_cast<std::uint64_t>(maze.cols));
    for (int c = 0; c < maze.cols; ++c) {
        auto shared = [&](Side side, unsigned char mine, unsigned char theirs) {
            if ((mine != 0) != (theirs != 0) && found.disagreementCount++ < listed)
                found.disagreements.push_back({ first + static_cast<CellIndex>(c), side, theirs != 0 });
        };
        if (c + 1 < maze.cols)
            shared(east, row[c].east, row[c + 1].west);
        if (below != nullptr)
            shared(south, row[c].south, below[c].north);
    }
}

// The open sides of row `r` on the outer border, each side's in order
// along it.
void listBorderGaps(const Maze& maze, int r, Survey& found)
{
    const Cell* row = maze.cells[r];
    const int cols = maze.cols;
    const auto first = static_cast<CellIndex>(static_cast<std::uint64_t>(r) * static_cast<std::uint64_t>(cols));
    for (int c = 0; c < cols && r == 0; ++c) {
        if (row[c].north == 0)
            found.borderGaps.push_back({ first + static_cast<CellIndex>(c), north });
    }
    for (int c = 0; c < cols && r == maze.rows - 1; ++c) {
        if (row[c].south == 0)
            found.borderGaps.push_back({ first + static_cast<CellIndex>(c), south });
    }
    if (row[0].west == 0)
        found.borderGaps.push_back({ first, west });
    if (row[cols - 1].east == 0)
        found.borderGaps.push_back({ first + static_cast<CellIndex>(cols) - 1, east });
}

// The copies and the border of one row's cells. The shared sides are
// counted without a branch on their walls (a link where either copy is
// open: a wall in both is 1 & 1); only a row where some copies differ is
// gone over again to list them.
void surveyRow(const Maze& maze, int r, std::size_t listed, Survey& found)
{
    const Cell* row = maze.cells[r];
    const Cell* below = r + 1 < maze.rows ? maze.cells[r + 1] : nullptr;
    const int cols = maze.cols;
    std::uint64_t walled = 0; // shared sides with both copies walls
    std::uint64_t shared = 0;
    unsigned differ = 0;
    for (int c = 0; c + 1 < cols; ++c) {
        const unsigned mine = row[c].east;
        const unsigned theirs = row[c + 1].west;
        walled += mine & theirs;
        differ |= mine ^ theirs;
    }
    shared += static_cast<std::uint64_t>(cols - 1);
    if (below != nullptr) {
        for (int c = 0; c < cols; ++c) {
            const unsigned mine = row[c].south;
            const unsigned theirs = below[c].north;
            walled += mine & theirs;
            differ |= mine ^ theirs;
        }
        shared += static_cast<std::uint64_t>(cols);
    }
    found.links += shared - walled;
    if (differ != 0)
        listDisagreements(maze, r, listed, found);
    listBorderGaps(maze, r, found);
}

} // namespace

std::uint64_t countParts(const Maze& maze, CellIndex start, std::uint64_t& startPart)
{
    const Grid grid(maze);
    const int startRow = start < grid.size() ? grid.rowOf(start) : -1;
    const int startCol = start < grid.size() ? grid.colOf(start) : -1;
    PartCounter parts(maze.cols);
    for (int r = 0; r < maze.rows; ++r)
        parts.addRow(maze.cells[r], r > 0 ? maze.cells[r - 1] : nullptr, r == startRow ? startCol : -1);
    startPart = parts.startPartSize();
    return parts.parts();
}

Survey survey(const Maze& maze, const ReachableCells* fromStart, std::size_t listed)
{
    Survey found;
    const Grid grid(maze);
    if (grid.size() == 0)
        return found;
    for (int r = 0; r < maze.rows; ++r)
        surveyRow(maze, r, listed, found);
    // With every shared side agreeing, a step is possible both ways or
    // neither, so the search from the start has walked exactly the links;
    // if it reached every cell, the grid is one part.
    const bool onePart
        = fromStart != nullptr && found.disagreementCount == 0 && fromStart->reachedCount() == grid.size();
    std::uint64_t startPart = 0;
    found.parts = onePart ? 1 : countParts(maze, grid.size(), startPart);
    found.loops = found.links + found.parts - grid.size();
    return found;
}
