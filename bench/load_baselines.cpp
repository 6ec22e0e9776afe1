// The loader's yardsticks (see load_baselines.h).
#include "load_baselines.h"

#include "maze/grid_size.h"
#include "maze/huge_pages.h"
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

namespace {

// A grid of `bytes` as `grid` says, written once; nullptr if there is no
// room. Not 0: the compiler may turn malloc and a zeroing memset into
// calloc, which hands out untouched zero pages and skips the very faults
// that are part of the floor.
unsigned char* touchedGrid(std::size_t bytes, FloorGrid grid)
{
    const bool huge = grid == FloorGrid::hugePages && hugePagesOffered();
    auto* block = static_cast<unsigned char*>(huge ? mapHugePageBlock(bytes) : std::malloc(bytes));
    if (block != nullptr) {
        std::memset(block, 1, bytes);
        // Nor may the stores be dropped as dead before the block is freed.
        __asm__ __volatile__("" : : "r"(block) : "memory");
    }
    return block;
}

void releaseGrid(unsigned char* block, std::size_t bytes, FloorGrid grid)
{
    if (grid == FloorGrid::hugePages && hugePagesOffered())
        unmapHugePageBlock(block, bytes);
    else
        std::free(block);
}

} // namespace

std::int64_t readFileAndTouchGrid(const std::string& path, std::int64_t cells, FloorGrid grid)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return -1;
    const auto gridBytes = static_cast<std::size_t>(cells) * 4;
    unsigned char* const block = touchedGrid(gridBytes, grid);
    constexpr std::size_t bufferSize = std::size_t { 64 } << 10U;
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
    if (block == nullptr)
        return -1;
    releaseGrid(block, gridBytes, grid);
    return total;
}
