// Rooms: rectangles of cells that stand for one goal, such as the centre
// room of a contest maze: the middle 2 x 2 cells of a grid whose sides are
// both even, one cell wide along an odd side (a 2 x 1, 1 x 2 or 1 x 1
// room). The checks of the contest rules, the contest generator and --goal
// centre all take the room from here.
#pragma once

#include "maze/grid.h"

struct Room {
    int row = 0; // its north-west cell, counted from 0
    int col = 0;
    int rows = 1; // 1 or 2
    int cols = 1;

    bool contains(int r, int c) const { return r >= row && r < row + rows && c >= col && c < col + cols; }
    // The post in the room's middle, which only a 2 x 2 room has: the
    // grid point south-east of its north-west cell.
    bool hasMiddlePost() const { return rows == 2 && cols == 2; }
};

// The centre room of a rows x cols grid.
inline Room centreRoom(int rows, int cols)
{
    Room room;
    room.rows = rows % 2 == 0 ? 2 : 1;
    room.cols = cols % 2 == 0 ? 2 : 1;
    room.row = (rows - room.rows) / 2;
    room.col = (cols - room.cols) / 2;
    return room;
}

// A side as the contest rules read it: a passage only where both of its
// copies are open, and the outer border always a wall (what a mouse meets
// in the maze built from the map). The rules that copies agree and that the
// border is closed are told on their own.
inline bool openForContest(const Maze& maze, const Grid& grid, CellIndex cell, Side side)
{
    CellIndex other = 0;
    if (!grid.neighbour(cell, side, other))
        return false;
    const Cell* block = cellBlock(maze);
    return wallOf(block[cell], side) == 0 && wallOf(block[other], opposite(side)) == 0;
}
