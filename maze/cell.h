// One cell's four sides: 1 for a wall, 0 for an open side, 4 bytes a cell in
// the order below. A side shared by two cells is stored in both; drawing
// reads the north and west copies (and the outer border), movement reads the
// copy of the cell being left.
#pragma once

struct Cell {
    unsigned char east;
    unsigned char north;
    unsigned char west;
    unsigned char south;
};
