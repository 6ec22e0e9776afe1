// Writes the benchmark's maze files: a grid of the given size whose sides
// are walls with probability one half, drawn from a fixed seed so every run
// measures the same files.
#pragma once

#include <cstdint>
#include <string>

// The default seed of the benchmark's mazes.
constexpr std::uint64_t benchSeed = 20261218;

// Writes a rows x cols maze to `path`: one line per grid row, cells as four
// characters ('0' for a wall, '1' for an open side) separated by spaces,
// start in the top left cell and goal in the bottom right one. A side shared
// by two cells is written the same in both. Returns false if the file could
// not be written.
bool writeRandomMaze(const std::string& path, int rows, int cols, std::uint64_t seed = benchSeed);
