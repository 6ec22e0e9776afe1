// Reads the items of a maze file, a block at a time: integers by the file's
// own grammar and cell words. The first failure (a malformed integer or the
// end of the input) sticks: every later read leaves its target as it was.
//
// Bounds: memory is one block (blockSize) whatever the input; at most
// inputLimit bytes are read, and what follows is taken as the end of the
// input (limitReached() tells), so endless input ends too. Each block holds
// what one read returned: data already in a pipe is parsed at once, and the
// reader waits for more only when an item is not yet complete.
#pragma once

#include "maze/loader/cell_run.h"
#include "maze/loader/cell_word.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <streambuf>

class ItemReader {
public:
    enum class Failure { none, malformedInteger, endOfInput, readError };

    // At most this many characters, sign and prefix included, make one integer.
    static constexpr int maxIntegerLength = 15;

    // Bytes asked of one read; an item may straddle two blocks.
    static constexpr std::size_t blockSize = 1 << 16;

    // 256 MiB: the largest grid (4096 x 4096) written with 16 bytes a cell.
    // Real files stay far below (5 bytes a cell, 84 MB at most).
    static constexpr std::int64_t inputLimit = std::int64_t(1) << 28;

    // Reads the open descriptor `fd` (which stays the caller's to close),
    // or a stream buffer; `limit` is inputLimit but for tests of the limit.
    explicit ItemReader(int fd, std::int64_t limit = inputLimit);
    explicit ItemReader(std::streambuf& source, std::int64_t limit = inputLimit);

    // Each returns false when the input has failed, now or before.
    bool readInteger(int& target);
    bool readWord(CellWord& word);

    // Reads up to `count` cell words, decoding each into the next element of
    // `cells`, and stops early only when the input fails. `word` ends up
    // holding the last word read, as readWord would leave it. Returns how
    // many cells were read.
    long long readCells(Cell* cells, long long count, CellWord& word);

    Failure failure() const { return failure_; }
    int readErrno() const { return readErrno_; }

    // Whether input went on past the limit (and was taken as ended there).
    bool limitReached() const { return limitReached_; }

    // Where the last item started (or where the input ended), 1-based.
    std::int64_t itemLine() const { return itemLine_; }
    std::int64_t itemColumn() const { return itemColumn_; }

private:
    int peek() { return next_ != end_ || refill() ? static_cast<unsigned char>(*next_) : -1; }
    bool refill();
    std::size_t readSome(char* into, std::size_t most); // 0 at the end or on an error
    bool skipWhitespace(); // false at the end of the input
    void skipRestOfWord(); // the characters of a word after its first four
    long long readCellsInBlock(Cell* cells, long long count, CellWord& word);
    // The last word a block's loop read, and the line it stands in.
    struct LastWord {
        const char* at;
        std::int64_t line;
        std::int64_t lineStart;
    };
    const char* passWhitespace(const char* p, const char* end);
    const char* passRun(const CellRun& run, const char* p, LastWord& last);
    // Skips to the next item and marks where it starts; false (and the input
    // failed) when the input has failed before or ends first.
    bool beginItem();
    void markItem();
    void fail(Failure failure);

    int fd_ = -1;
    std::int64_t limit_ = inputLimit;
    std::streambuf* source_ = nullptr; // when there is no descriptor
    std::unique_ptr<char[]> block_; // left unset: only what a read filled is ever looked at
    const char* next_ = nullptr;
    const char* end_ = nullptr;
    std::int64_t blockOffset_ = 0; // offset in the file of block_[0]
    std::int64_t line_ = 1;
    std::int64_t lineStart_ = 0; // offset in the file of the current line's first character
    std::int64_t itemLine_ = 1;
    std::int64_t itemColumn_ = 1;
    Failure failure_ = Failure::none;
    int readErrno_ = 0;
    bool ended_ = false; // a read found the end: never ask again (a terminal would wait)
    bool limitReached_ = false;
};
