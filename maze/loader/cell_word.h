// A cell word of the maze file and what it means: its first four characters
// are the west, north, east and south sides; '0' is a wall, any other
// character (or none, in a shorter word) an open side.
#pragma once

#include "maze/maze.h"

// The part of a cell word that carries meaning: its first four characters.
// A word starts out empty, which decodes as a fully open cell.
struct CellWord {
    char first[4] = { 0, 0, 0, 0 };
    int length = 0; // how many of `first` are set, 0 to 4
};

// Decodes the first `length` (0 to 4) characters of a word.
inline Cell decodeCell(const char* first, int length)
{
    auto wall = [&](int i) -> unsigned char { return i < length && first[i] == '0' ? 1 : 0; };
    Cell cell {};
    cell.west = wall(0);
    cell.north = wall(1);
    cell.east = wall(2);
    cell.south = wall(3);
    return cell;
}

inline Cell decodeCell(const CellWord& word)
{
    return decodeCell(word.first, word.length);
}
