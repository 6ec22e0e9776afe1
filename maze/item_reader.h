// Reads the items of a maze file from a stream buffer, a large block at a
// time: integers by the file's own grammar and cell words. The first failure
// (a malformed integer or the end of the input) sticks: every later read
// leaves its target as it was.
#pragma once

#include <cstdint>
#include <streambuf>
#include <vector>

// The part of a cell word that carries meaning: its first four characters.
// A word starts out empty, which decodes as a fully open cell.
struct CellWord {
    char first[4] = { 0, 0, 0, 0 };
    int length = 0; // how many of `first` are set, 0 to 4
};

class ItemReader {
public:
    enum class Failure { none, malformedInteger, endOfInput, readError };

    // At most this many characters, sign and prefix included, make one integer.
    static constexpr int maxIntegerLength = 15;

    // Bytes read from the stream at once. A 64 KiB block reads a 100 MB file
    // as fast as a larger one, and an item may straddle two blocks.
    static constexpr int blockSize = 1 << 16;

    explicit ItemReader(std::streambuf& source);

    // Each returns false when the input has failed, now or before.
    bool readInteger(int& target);
    bool readWord(CellWord& word);

    Failure failure() const { return failure_; }
    int readErrno() const { return readErrno_; }

    // Where the last item started (or where the input ended), 1-based.
    std::int64_t itemLine() const { return itemLine_; }
    std::int64_t itemColumn() const { return itemColumn_; }

private:
    int peek() { return next_ != end_ || refill() ? static_cast<unsigned char>(*next_) : -1; }
    bool refill();
    bool skipWhitespace(); // false at the end of the input
    void skipRestOfWord(); // the characters of a word after its first four
    void markItem();
    void fail(Failure failure);

    std::streambuf& source_;
    std::vector<char> block_;
    const char* next_ = nullptr;
    const char* end_ = nullptr;
    std::int64_t blockOffset_ = 0; // offset in the file of block_[0]
    std::int64_t line_ = 1;
    std::int64_t lineStart_ = 0; // offset in the file of the current line's first character
    std::int64_t itemLine_ = 1;
    std::int64_t itemColumn_ = 1;
    Failure failure_ = Failure::none;
    int readErrno_ = 0;
};
