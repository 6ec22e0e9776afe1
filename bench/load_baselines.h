// The two yardsticks the loader is measured against on the same file: a
// plain loader built on `std::ifstream >>`, and the floor (reading the file
// and owning a grid of the same size, nothing more).
#pragma once

#include <cstdint>
#include <string>

// Reads the file with `>>` word by word into a grid of four-byte cells,
// decoding each word's first four characters as the viewer does. Returns the
// number of cells read, plus one if the start and goal were read, so the work
// cannot be optimised away.
std::int64_t loadWithStreamWords(const std::string& path);

// Where the floor's grid lives: on huge pages (one fault, and the kernel's
// zeroing, per 2 MiB, where the kernel gives them) or on ordinary 4 KiB pages
// from malloc (one fault per 4 KiB). The floor of a size is the faster of
// the two: either is a way any loader could hold its grid.
enum class FloorGrid { hugePages, ordinaryPages };

// What any loader of a `cells`-cell maze must do at least: read() the whole
// file through one 64 KiB block, allocated once and reused (the loader's own
// block size), and own a grid of 4 bytes a cell, each byte written once.
// Returns the number of bytes read, or -1 if the file cannot be read or the
// grid cannot be had.
std::int64_t readFileAndTouchGrid(const std::string& path, std::int64_t cells, FloorGrid grid);
