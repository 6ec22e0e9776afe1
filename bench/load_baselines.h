// The two yardsticks the loader is measured against on the same file: a
// plain loader built on `std::ifstream >>`, and the floor (reading the file
// and allocating and touching a grid of the same size, nothing more).
#pragma once

#include <cstdint>
#include <string>

// Reads the file with `>>` word by word into a grid of four-byte cells,
// decoding each word's first four characters as the viewer does. Returns the
// number of cells read, plus one if the start and goal were read, so the work
// cannot be optimised away.
std::int64_t loadWithStreamWords(const std::string& path);

// What any loader of a `cells`-cell maze must do at least: read() the whole
// file through one 1 MiB buffer, and malloc a grid of 4 bytes a cell and
// memset it (ordinary pages, one fault every 4 KiB, as a plain allocation
// gets). Returns the number of bytes read, or -1 if the file cannot be read.
std::int64_t readFileAndTouchGrid(const std::string& path, std::int64_t cells);
