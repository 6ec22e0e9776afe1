// The micromouse contest's binary maze map: one byte per cell of a 16 x 16
// (256 bytes) or 32 x 32 (1024 bytes) maze, walls in the low four bits:
// north 0x01, east 0x02, south 0x04, west 0x08, a set bit a wall. Byte 0 is
// the bottom-left (south-west) cell and the bytes go up each column, the
// westmost column first: byte 1 is the cell north of byte 0, byte 16 (or
// 32) the cell east of it, the last byte the top-right cell. Both copies of
// every shared side are stored, as in a maze file, so they can disagree.
// The high four bits are no walls (robots keep flags there): reading drops
// them with a note, writing leaves them 0. A map marks no start and no goal.
//
// Bounds: a map is read from at most largeMapBytes + 1 bytes (one more
// tells a longer input), and its grid is at most 32 x 32.
#pragma once

#include "maze/form_signs.h"
#include "maze/maze.h"
#include "tools/mazetool/formats/text_problem.h"
#include "tools/mazetool/io/output.h"

#include <cstddef>
#include <string_view>
#include <vector>

// smallMapBytes and largeMapBytes, the map's two sizes, are in maze/form_signs.h.

struct BinaryMapReading {
    bool good = false;
    TextProblem error; // why the bytes are no map, when !good
    bool noMemory = false; // the error is that the grid could not be allocated
    std::vector<TextProblem> notes; // high bits that were set
};

// Fills the grid of `maze` from `bytes` (start and goal untouched); on an
// error the maze is left empty.
BinaryMapReading readBinaryMap(std::string_view bytes, Maze& maze);

// Whether a maze has a size a map can hold.
bool fitsBinaryMap(const Maze& maze);

// The map's bytes; the maze must fit.
void writeBinaryMap(const Maze& maze, Output& out);

// The offset of the byte that holds cell (row, col), counted from 0 with
// row 0 at the top as in a maze file, of a map with `side` cells a side.
std::size_t mapByteOf(int side, int row, int col);
