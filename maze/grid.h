// The maze's grid vocabulary: cells by index, their four sides, whether a
// cell counted from 1 lies in the grid, and opening a side in both of its
// stored copies at once.
#pragma once

#include "maze/maze.h"

#include <cstdint>

// A cell's place in reading order, row * cols + col. A grid holds at most
// Maze::maxCells cells, so 32 bits are enough and halve the tool's arrays.
// Only a cell of the grid has an index; a place outside it is a row and a
// column.
using CellIndex = std::uint32_t;

enum Side : int { north = 0, east = 1, south = 2, west = 3 };

constexpr Side allSides[4] = { north, east, south, west };

constexpr Side opposite(Side side)
{
    return static_cast<Side>((side + 2) % 4);
}

const char* sideName(Side side);

inline unsigned char& wallOf(Cell& cell, Side side)
{
    switch (side) {
    case north:
        return cell.north;
    case east:
        return cell.east;
    case south:
        return cell.south;
    default:
        return cell.west;
    }
}

inline unsigned char wallOf(const Cell& cell, Side side)
{
    return wallOf(const_cast<Cell&>(cell), side);
}

// Index arithmetic over one maze's grid. The maze keeps its cells in one
// block in reading order, so a cell's index addresses it directly.
class Grid {
public:
    explicit Grid(const Maze& maze)
        : rows(maze.rows)
        , cols(maze.cols)
    {
    }

    CellIndex size() const
    {
        return static_cast<CellIndex>(static_cast<std::uint64_t>(rows) * static_cast<std::uint64_t>(cols));
    }
    CellIndex index(int row, int col) const
    {
        return static_cast<CellIndex>(row) * static_cast<CellIndex>(cols) + static_cast<CellIndex>(col);
    }
    int rowOf(CellIndex cell) const { return static_cast<int>(cell / static_cast<CellIndex>(cols)); }
    int colOf(CellIndex cell) const { return static_cast<int>(cell % static_cast<CellIndex>(cols)); }

    // Whether `cell` has a neighbour across `side`; if so, stores it.
    bool neighbour(CellIndex cell, Side side, CellIndex& found) const
    {
        const int row = rowOf(cell);
        const int col = colOf(cell);
        switch (side) {
        case north:
            if (row == 0)
                return false;
            found = cell - static_cast<CellIndex>(cols);
            return true;
        case east:
            if (col == cols - 1)
                return false;
            found = cell + 1;
            return true;
        case south:
            if (row == rows - 1)
                return false;
            found = cell + static_cast<CellIndex>(cols);
            return true;
        default:
            if (col == 0)
                return false;
            found = cell - 1;
            return true;
        }
    }

    int rows = 0;
    int cols = 0;
};

// Whether the cell (row, col), counted from 1 as in the maze file, is a cell
// of a rows x cols grid.
constexpr bool inGrid(long long row, long long col, long long rows, long long cols)
{
    return row >= 1 && row <= rows && col >= 1 && col <= cols;
}

inline bool inGrid(const Maze& maze, long long row, long long col)
{
    return inGrid(row, col, maze.rows, maze.cols);
}

inline Cell* cellBlock(Maze& maze)
{
    return maze.rows > 0 && maze.cols > 0 ? maze.cells[0] : nullptr;
}

inline const Cell* cellBlock(const Maze& maze)
{
    return maze.rows > 0 && maze.cols > 0 ? maze.cells[0] : nullptr;
}

// Sets every side of every cell to a wall.
void closeAllSides(Maze& maze);

// Opens the side between `cell` and `neighbour`, the cell across its side
// `side`, in both copies: the one way every piece of code opens a passage.
inline void openPassage(Cell* block, CellIndex cell, Side side, CellIndex neighbour)
{
    wallOf(block[cell], side) = 0;
    wallOf(block[neighbour], opposite(side)) = 0;
}

// The same, finding the neighbour; nothing when there is none.
void openPassage(Maze& maze, const Grid& grid, CellIndex cell, Side side);

// How many shared sides have copies that differ.
std::uint64_t countDisagreements(const Maze& maze);
