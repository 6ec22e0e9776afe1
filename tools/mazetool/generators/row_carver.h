// Carvers that make the maze a row at a time from the top (eller,
// sidewinder, binary-tree): given row r, they open its east sides and the
// south sides of row r or of row r - 1, and nothing else. Once row r + 1 is
// carved, row r is final, so gen writes such a maze as it is carved,
// holding three rows instead of the grid. Carving the whole grid row by
// row makes the same maze from the same draws.
#pragma once

#include "tools/mazetool/generators/carve_settings.h"
#include "tools/mazetool/generators/carved_sides.h"
#include "tools/mazetool/generators/random.h"

#include <memory>
#include <vector>

class RowCarver {
public:
    RowCarver() = default;
    virtual ~RowCarver() = default;
    RowCarver(const RowCarver&) = delete;
    RowCarver& operator=(const RowCarver&) = delete;

    // Carves the next row into `row` (cols bytes, all closed); `above` is
    // the row before it (null for the top row), whose south sides it may
    // open. Rows come in order from the top, each once.
    virtual void carveRow(unsigned char* row, unsigned char* above, Random& random) = 0;
};

// Makes the row carver of an algorithm for a rows x cols grid.
using RowCarverMaker = std::unique_ptr<RowCarver> (*)(int rows, int cols, const CarveSettings& settings);

// Carves the whole grid row by row.
void carveByRows(CarvedSides& carved, RowCarver& carver, Random& random);

// A maze carved row by row and turned into cells a row at a time, for a
// writer that asks for rows in order from the top.
class StreamedRows {
public:
    StreamedRows(RowCarverMaker make, int rows, int cols, Random& random, const CarveSettings& settings);

    // The cells of row r; rows are asked for in order, each once. Valid
    // until the next call.
    const Cell* cellsOf(int r);

private:
    std::unique_ptr<RowCarver> carver_;
    Random& random_;
    int rows_ = 0;
    int cols_ = 0;
    std::vector<unsigned char> above_; // row r - 1, final
    std::vector<unsigned char> current_; // row r
    std::vector<unsigned char> below_; // row r + 1, carved to make row r final
    std::vector<Cell> cells_;
};
