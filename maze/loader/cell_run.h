// Decoding a run of cell words in the layout nearly every maze file has:
// four characters above ' ' (so none can be whitespace), then one ' ' or
// '\n'. The item reader hands whole blocks of text to these and takes every
// other layout the general way. Two builds of the same decoder: one with
// SSE2 (always there on x86-64), which checks and decodes twelve cells at a
// time, and a portable one, a cell at a time, for other machines; which one
// the reader uses is settled at build time.
#pragma once

#include "maze/maze.h"

#include <cstddef>

struct CellRun {
    std::size_t cells = 0; // decoded, and 5 bytes each of the text consumed
    std::size_t newlines = 0; // separators among them that were '\n'
    const char* lastNewline = nullptr; // the last of those, and the one before it
    const char* newlineBefore = nullptr;
};

// Decodes cells from `text` into `cells` for as long as the layout holds,
// at most `most` of them, looking at no byte at or past `end`.
CellRun decodeCellRunPortable(const char* text, const char* end, Cell* cells, std::size_t most);

#if defined(__SSE2__)
#define MAZE_CELL_RUN_SSE2 1
CellRun decodeCellRunSse2(const char* text, const char* end, Cell* cells, std::size_t most);
#endif

inline CellRun decodeCellRun(const char* text, const char* end, Cell* cells, std::size_t most)
{
#if defined(MAZE_CELL_RUN_SSE2)
    return decodeCellRunSse2(text, end, cells, most);
#else
    return decodeCellRunPortable(text, end, cells, most);
#endif
}
