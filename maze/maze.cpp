// The maze's grid storage: one block of cells for the whole grid, sliced
// into rows by the row table.
#include "maze/maze.h"

#include "maze/grid_size.h"
#include "maze/grid_storage.h"

#include <new>

Maze::~Maze()
{
    release();
}

void Maze::release()
{
    if (cells != nullptr) {
        releaseCells(cells[0], static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols));
        delete[] cells;
    }
    cells = nullptr;
    rows = 0;
    cols = 0;
    ++gridChanges;
}

bool Maze::setSize(int newRows, int newCols)
{
    release();
    if (checkGridSize(newRows, newCols) != SizeProblem::none)
        return false;
    const auto cellCount = static_cast<std::size_t>(newRows) * static_cast<std::size_t>(newCols);
    Cell** table = new (std::nothrow) Cell*[static_cast<std::size_t>(newRows)];
    Cell* block = allocateCells(cellCount);
    if (table == nullptr || block == nullptr) {
        delete[] table;
        releaseCells(block, cellCount);
        return false;
    }
    for (int r = 0; r < newRows; ++r)
        table[r] = block + static_cast<std::size_t>(r) * static_cast<std::size_t>(newCols);
    // The analyzer cannot see into checkGridSize, which has ruled out a grid
    // without rows: table[0] holds the block, and release() frees it.
    cells = table; // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)
    rows = newRows;
    cols = newCols;
    return true;
}

const Cell* Maze::cellAt(long long row, long long col) const
{
    if (row < 0 || row >= rows || col < 0 || col >= cols)
        return nullptr;
    return &cells[row][col];
}
