// The line-per-cell form of the field's micromouse simulator ("num"): one
// line a cell, "x y N E S W", x and y counted from 0 at the south-west
// corner (x eastwards, y northwards), each flag 1 for a wall and 0 for an
// open side of that cell. Lines come in any order; the grid is as wide and
// as tall as the largest x and y say, and every cell of it needs exactly
// one line. Numbers are separated by spaces or tabs; blank lines and a
// '\r' before a line's end are allowed. Both copies of a shared side are
// kept as they are, so they can disagree. The form marks no start and no
// goal.
//
// Bounds: a line holds at most maxNumLine characters and only one is held
// at a time; the cells are kept a byte each in a grid that grows with the
// largest x and y (at most Maze::maxCells), and at most numByteLimit bytes
// are read.
#pragma once

#include "maze/maze.h"
#include "tools/mazetool/formats/text_problem.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr std::size_t maxNumLine = 256;
// 64 bytes a cell of the largest grid: a cell's line takes 24 at most
// written plainly, so only padding past any use reaches it.
constexpr std::uint64_t numByteLimit = 64ULL * static_cast<std::uint64_t>(Maze::maxCells);

// One line of a num file, as read.
struct NumLine {
    bool blank = false; // nothing but spaces and tabs
    std::int64_t x = 0;
    std::int64_t y = 0;
    unsigned char walls[4] = {}; // north, east, south, west: 1 for a wall
    std::int64_t columns[6] = {}; // where x, y and each flag start, counted from 1
};

// Reads `line` (without its line end). False, with the column and message
// of `problem` set (its line is the caller's), when it is no cell's line.
bool parseNumLine(std::string_view line, NumLine& cell, TextProblem& problem);

struct NumReading {
    bool good = false;
    TextProblem error; // why the text is no maze, when !good
    bool noMemory = false; // the error is that the grid could not be allocated
};

// Takes the text in pieces of any size, as they are read.
class NumReader {
public:
    // False once the text is known to be no maze (feeding more is useless).
    bool feed(std::string_view bytes);
    // After the last piece: fills `maze` (start and goal untouched), or
    // leaves it empty and says why.
    NumReading finish(Maze& maze);

private:
    bool readLine(std::string_view line);
    bool place(const NumLine& cell);
    bool fail(std::int64_t column, std::string message);

    std::string pending_; // the line not yet ended
    std::int64_t lines_ = 0; // lines read whole
    std::int64_t cells_ = 0;
    NumReading reading_;
    bool failed_ = false;
    // Every cell seen so far, a byte each: its walls in the low four bits
    // (as a binary map has them) and seenBit, y * capacityX_ + x.
    std::vector<unsigned char> seen_;
    std::int64_t capacityX_ = 0;
    std::int64_t capacityY_ = 0;
    std::int64_t largestX_ = -1;
    std::int64_t largestY_ = -1;
};
