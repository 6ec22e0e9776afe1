// The loader's yardsticks (see load_baselines.h).
#include "load_baselines.h"

#include "maze/grid_size.h"
#include "maze/maze.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

std::int64_t loadWithStreamWords(const std::string& path)
{
    std::ifstream file(path);
    int rows = 0;
    int cols = 0;
    file >> rows >> cols;
    if (!file || checkGridSize(rows, cols) != SizeProblem::none)
        return 0;
    const auto cellCount = static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
    std::unique_ptr<Cell[]> grid(new Cell[cellCount]());
    std::string word;
    std::size_t read = 0;
    for (; read < cellCount && file >> word; ++read) {
        word.resize(4);
        Cell& cell = grid[read];
        cell.west = word[0] == '0' ? 1 : 0;
        cell.north = word[1] == '0' ? 1 : 0;
        cell.east = word[2] == '0' ? 1 : 0;
        cell.south = word[3] == '0' ? 1 : 0;
    }
    int startRow = 0;
    int startCol = 0;
    int goalRow = 0;
    int goalCol = 0;
    file >> startRow >> startCol >> goalRow >> goalCol;
    return static_cast<std::int64_t>(read) + (startRow + startCol + goalRow + goalCol == 0 ? 0 : 1);
}

std::int64_t readFileAndTouchGrid(const std::string& path, std::int64_t cells)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return -1;
    const auto gridBytes = static_cast<std::size_t>(cells) * 4;
    auto* grid = static_cast<unsigned char*>(std::malloc(gridBytes));
    // Not 0: the compiler may turn malloc and a zeroing memset into calloc,
    // which hands out untouched zero pages and skips the very faults that
    // are part of the floor.
    if (grid != nullptr) {
        std::memset(grid, 1, gridBytes);
        // Nor may the stores be dropped as dead before the free.
        __asm__ __volatile__("" : : "r"(grid) : "memory");
    }
    constexpr std::size_t bufferSize = 1 << 20;
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[bufferSize]);
    std::int64_t total = 0;
    for (;;) {
        const ssize_t got = ::read(fd, buffer.get(), bufferSize);
        if (got <= 0) {
            if (got < 0)
                total = -1;
            break;
        }
        total += got;
    }
    ::close(fd);
    std::free(grid);
    return grid != nullptr ? total : -1;
}
