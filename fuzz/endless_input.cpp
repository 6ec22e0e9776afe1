// Endless input against the same bytes cut at the limit (see endless_input.h).
#include "fuzz/endless_input.h"

#include "fuzz/fuzz_check.h"
#include "maze/loader/item_reader.h"

#include <algorithm>
#include <streambuf>
#include <vector>

namespace {

// The input, then `filler` up to `length` bytes in all (or without end when
// `length` is negative), at most `chunk` bytes a read.
class FilledSource : public std::streambuf {
public:
    FilledSource(const std::uint8_t* data, std::size_t size, char filler, long long length, std::streamsize chunk)
        : data_(data)
        , size_(size)
        , filler_(filler)
        , length_(length)
        , chunk_(chunk)
    {
    }

    bool askedPastTheEnd() const { return askedPastTheEnd_; }

protected:
    // Only bulk reads are served: underflow is not overridden, so a caller taking single
    // characters would see the end at once. Input comes through sgetn alone.
    std::streamsize xsgetn(char* to, std::streamsize count) override
    {
        std::streamsize given = 0;
        // position_ carries over between calls. With size 3, length 5 and chunk 4, the first read
        // gives three input bytes and one filler, the second gives one filler, and the third gives
        // 0.
        for (; given < std::min(count, chunk_); ++given, ++position_) {
            if (length_ >= 0 && position_ >= length_)
                break;
            to[given] = position_ < static_cast<long long>(size_) ? static_cast<char>(data_[position_]) : filler_;
        }
        // A short read that stops at the end does not count; only the next request, which gets
        // nothing, sets the flag.
        if (given == 0 && count > 0)
            askedPastTheEnd_ = true;
        return given;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    char filler_;
    long long length_;
    // Must be at least 1, since a read of 0 bytes means the end.
    std::streamsize chunk_;
    long long position_ = 0;
    bool askedPastTheEnd_ = false;
};

// What the loader's sequence of reads gives: the size, the cells (of a
// small grid), the start and goal, and where each item was.
struct Walk {
    std::vector<int> integers;
    std::vector<bool> read;
    std::vector<std::int64_t> places;
    long long cellsRead = 0;
    std::vector<Cell> cells;
    CellWord last;
    ItemReader::Failure failure = ItemReader::Failure::none;
};

constexpr long long largestWalkedGrid = 4096; // cells

Walk walk(ItemReader& reader)
{
    Walk walk;
    auto integer = [&] {
        // The value is recorded whether or not the read succeeds, so the odd starting number shows
        // when one walk stored something and the other did not.
        int value = -7;
        walk.read.push_back(reader.readInteger(value));
        walk.integers.push_back(value);
        walk.places.push_back(reader.itemLine());
        walk.places.push_back(reader.itemColumn());
        return value;
    };
    // Held as long long so that the product below cannot overflow: 65536 x 65536 would not fit an
    // int.
    const long long rows = integer();
    const long long cols = integer();
    if (rows > 0 && cols > 0 && rows * cols <= largestWalkedGrid) {
        // 9 is no wall flag, so a cell filled in by only one of the walks makes the comparison
        // fail.
        walk.cells.assign(static_cast<std::size_t>(rows * cols), Cell { 9, 9, 9, 9 });
        walk.cellsRead = reader.readCells(walk.cells.data(), rows * cols, walk.last);
        walk.places.push_back(reader.itemLine());
        walk.places.push_back(reader.itemColumn());
    }
    // These reads run even after a failure or a skipped grid, so what the reader answers from then
    // on is compared too.
    for (int i = 0; i < 4; ++i)
        integer();
    walk.failure = reader.failure();
    return walk;
}

bool sameCells(const std::vector<Cell>& a, const std::vector<Cell>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Cell& x, const Cell& y) {
        return x.east == y.east && x.north == y.north && x.west == y.west && x.south == y.south;
    });
}

} // namespace

void checkEndlessInput(const std::uint8_t* data, std::size_t size, std::uint32_t hash)
{
    static const char fillers[] = { ' ', '\n', '\t', '0', '1', '\0', '-', 'x' };
    const char filler = fillers[hash % sizeof fillers];
    // From 1 to size + 64: a 10-byte input is cut anywhere from 1 to 74 bytes, inside itself or in
    // the filler.
    const auto limit = static_cast<std::int64_t>(1 + (hash >> 3) % (size + 64));
    // One hash in four gives reads of 1 to 7 bytes, which split items across reads; the others
    // allow 65536.
    const std::streamsize chunk = (hash >> 16) % 4 == 0 ? 1 + static_cast<std::streamsize>((hash >> 18) % 7) : 1 << 16;

    FilledSource endless(data, size, filler, -1, chunk);
    ItemReader endlessReader(endless, limit);
    const Walk fromEndless = walk(endlessReader);

    FilledSource cut(data, size, filler, limit, chunk);
    ItemReader cutReader(cut, limit + 1); // never met: this input ends by itself
    const Walk fromCut = walk(cutReader);

    FUZZ_REQUIRE(fromEndless.integers == fromCut.integers);
    FUZZ_REQUIRE(fromEndless.read == fromCut.read);
    FUZZ_REQUIRE(fromEndless.places == fromCut.places);
    FUZZ_REQUIRE(fromEndless.cellsRead == fromCut.cellsRead);
    FUZZ_REQUIRE(sameCells(fromEndless.cells, fromCut.cells));
    FUZZ_REQUIRE(fromEndless.last.length == fromCut.last.length);
    FUZZ_REQUIRE(std::equal(fromEndless.last.first, fromEndless.last.first + 4, fromCut.last.first));
    FUZZ_REQUIRE(fromEndless.failure == fromCut.failure);
    FUZZ_REQUIRE(!cutReader.limitReached());
    // Both are false when the walk finishes without needing a byte beyond the limit.
    FUZZ_REQUIRE(endlessReader.limitReached() == cut.askedPastTheEnd());
}
