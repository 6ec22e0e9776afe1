// The two yardsticks the loader is measured against on the same file: a
// plain loader built on `std::ifstream >>`, and the I/O floor (reading the
// whole file into memory and touching every byte).
#pragma once

#include <cstdint>
#include <string>

// Reads the file with `>>` word by word into a grid of four-byte cells,
// decoding each word's first four characters as the viewer does. Returns the
// number of cells read, so the work cannot be optimised away.
std::int64_t loadWithStreamWords(const std::string& path);

// Reads the whole file through one 1 MiB buffer and sums its bytes: the
// least any loader must do. Returns the sum.
std::uint64_t readWholeFile(const std::string& path);
