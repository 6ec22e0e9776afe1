// The benchmark's own maze files (see maze_generator.h).
#include "maze_generator.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// splitmix64: a fixed, portable sequence, so the files are the same on
// every machine and with every standard library.
class BitSource {
public:
    explicit BitSource(std::uint64_t seed)
        : state_(seed)
    {
    }

    bool next()
    {
        if (left_ == 0) {
            state_ += 0x9E3779B97F4A7C15ULL;
            std::uint64_t z = state_;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
            bits_ = z ^ (z >> 31);
            left_ = 64;
        }
        const bool bit = (bits_ & 1U) != 0;
        bits_ >>= 1U;
        --left_;
        return bit;
    }

private:
    std::uint64_t state_;
    std::uint64_t bits_ = 0;
    int left_ = 0;
};

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

bool writeRandomMaze(const std::string& path, int rows, int cols, std::uint64_t seed)
{
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file)
        return false;
    BitSource walls(seed);
    std::fprintf(file.get(), "%d %d\n", rows, cols);

    // The south sides of the row above are the north sides of this one.
    std::vector<char> southAbove(static_cast<std::size_t>(cols));
    for (char& side : southAbove)
        side = walls.next() ? '0' : '1';
    std::string line;
    for (int r = 0; r < rows; ++r) {
        line.clear();
        char eastOfLeft = walls.next() ? '0' : '1';
        for (int c = 0; c < cols; ++c) {
            const char west = eastOfLeft;
            const char north = southAbove[static_cast<std::size_t>(c)];
            const char east = walls.next() ? '0' : '1';
            const char south = walls.next() ? '0' : '1';
            line += west;
            line += north;
            line += east;
            line += south;
            line += c + 1 < cols ? ' ' : '\n';
            eastOfLeft = east;
            southAbove[static_cast<std::size_t>(c)] = south;
        }
        if (std::fwrite(line.data(), 1, line.size(), file.get()) != line.size())
            return false;
    }
    std::fprintf(file.get(), "1 1 %d %d\n", rows, cols);
    return std::fflush(file.get()) == 0;
}
