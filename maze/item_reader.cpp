// The maze file's lexical rules: six whitespace characters separate items;
// integers are decimal, 0-prefixed octal or 0x-prefixed hexadecimal with an
// optional sign, saturated to the 32-bit range; cell words run to the next
// whitespace.
#include "maze/item_reader.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ios>

namespace {

constexpr bool isWhitespace(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// isWhitespace as a table, for the cell loop that looks at every byte.
constexpr std::array<bool, 256> whitespaceTable = [] {
    std::array<bool, 256> table {};
    for (int c = 0; c < 256; ++c)
        table[static_cast<std::size_t>(c)] = isWhitespace(c);
    return table;
}();

bool isWhitespaceByte(const char* p)
{
    return whitespaceTable[static_cast<unsigned char>(*p)];
}

// Whether any of the four bytes at `p` is ' ' or below, so that they might
// not all be word characters: the word-at-a-time "has a byte less than n"
// test, exact for n up to 128.
bool mayHoldWhitespace(const char* p)
{
    std::uint32_t bytes = 0;
    std::memcpy(&bytes, p, sizeof bytes);
    constexpr std::uint32_t ones = 0x01010101U;
    constexpr std::uint32_t highBits = 0x80808080U;
    constexpr std::uint32_t firstAboveSpace = ' ' + 1;
    return ((bytes - ones * firstAboveSpace) & ~bytes & highBits) != 0;
}

// The value of `c` as a digit of `base`, or -1.
int digitValue(int c, int base)
{
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < base ? value : -1;
}

} // namespace

ItemReader::ItemReader(std::streambuf& source)
    : source_(source)
    , block_(new char[blockSize])
    , next_(block_.get())
    , end_(block_.get())
{
}

bool ItemReader::refill()
{
    if (failure_ == Failure::readError)
        return false;
    blockOffset_ += end_ - block_.get();
    std::streamsize got = 0;
    // libstdc++'s file buffer throws on a read error (EISDIR, EIO) instead of
    // reporting it; the loader turns that into a failed input like any other.
    try {
        errno = 0;
        got = source_.sgetn(block_.get(), static_cast<std::streamsize>(blockSize));
    } catch (const std::ios_base::failure&) {
        readErrno_ = errno != 0 ? errno : EIO;
        failure_ = Failure::readError;
        got = 0;
    }
    next_ = block_.get();
    end_ = block_.get() + (got > 0 ? got : 0);
    return next_ != end_;
}

bool ItemReader::skipWhitespace()
{
    for (int c = peek(); c != -1; c = peek()) {
        if (!isWhitespace(c))
            return true;
        ++next_;
        if (c == '\n') {
            ++line_;
            lineStart_ = blockOffset_ + (next_ - block_.get());
        }
    }
    return false;
}

void ItemReader::markItem()
{
    itemLine_ = line_;
    itemColumn_ = blockOffset_ + (next_ - block_.get()) - lineStart_ + 1;
}

bool ItemReader::beginItem()
{
    if (failure_ != Failure::none)
        return false;
    const bool found = skipWhitespace();
    markItem();
    if (!found)
        fail(Failure::endOfInput);
    return found;
}

void ItemReader::fail(Failure failure)
{
    if (failure_ == Failure::none)
        failure_ = failure;
}

bool ItemReader::readInteger(int& target)
{
    if (!beginItem())
        return false;

    int taken = 0;
    auto nextChar = [&] { return taken < maxIntegerLength ? peek() : -1; };
    auto take = [&] {
        ++next_;
        ++taken;
    };

    bool negative = false;
    if (nextChar() == '+' || nextChar() == '-') {
        negative = nextChar() == '-';
        take();
    }
    int base = 10;
    bool hasDigit = false;
    if (nextChar() == '0') {
        take();
        base = 8;
        hasDigit = true;
        if (nextChar() == 'x' || nextChar() == 'X') {
            take();
            base = 16;
            hasDigit = false; // "0x" needs a hexadecimal digit of its own
        }
    }

    // Anything above this is out of range either way; holding the value
    // there keeps the digit loop from overflowing whatever the input.
    constexpr std::int64_t saturated = std::int64_t(1) << 32;
    std::int64_t magnitude = 0;
    for (int digit = digitValue(nextChar(), base); digit >= 0; digit = digitValue(nextChar(), base)) {
        take();
        hasDigit = true;
        magnitude = magnitude * base + digit;
        if (magnitude > saturated)
            magnitude = saturated;
    }

    if (!hasDigit) {
        target = 0;
        fail(Failure::malformedInteger);
        return false;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > INT_MAX)
        target = INT_MAX;
    else if (value < INT_MIN)
        target = INT_MIN;
    else
        target = static_cast<int>(value);
    return true;
}

bool ItemReader::readWord(CellWord& word)
{
    if (!beginItem())
        return false;
    int length = 0;
    for (int c = peek(); c != -1 && !isWhitespace(c) && length < 4; c = peek()) {
        word.first[length++] = static_cast<char>(c);
        ++next_;
    }
    word.length = length;
    skipRestOfWord();
    return true;
}

void ItemReader::skipRestOfWord()
{
    // A block at a time, with nothing else in the loop (not even a call, so
    // that unoptimised builds keep up too): a word may be the whole of a
    // 100 MB file.
    const bool* const whitespace = whitespaceTable.data();
    while (next_ != end_ || refill()) {
        const char* p = next_;
        while (p != end_ && !whitespace[static_cast<unsigned char>(*p)])
            ++p;
        next_ = p;
        if (p != end_)
            return;
    }
}

long long ItemReader::readCells(Cell* cells, long long count, CellWord& word)
{
    long long done = 0;
    while (done < count) {
        done += readCellsInBlock(cells + done, count - done, word);
        // What the block loop leaves is a word that may run past the block,
        // or one shorter than four characters: read it the general way.
        if (done == count || !readWord(word))
            break;
        cells[done++] = decodeCell(word);
    }
    return done;
}

// The common case at block speed: words of four or more characters whose
// end (the whitespace after them) lies inside the current block. Keeps the
// line count and the last item's place exactly as readWord would.
long long ItemReader::readCellsInBlock(Cell* cells, long long count, CellWord& word)
{
    if (failure_ != Failure::none)
        return 0;
    const char* p = next_;
    const char* const end = end_;
    const char* lastWord = nullptr;
    std::int64_t lastWordLine = line_;
    std::int64_t lastWordLineStart = lineStart_;
    long long done = 0;
    auto takeWord = [&](const char* start) {
        cells[done++] = decodeCell(start, 4);
        lastWord = start;
        lastWordLine = line_;
        lastWordLineStart = lineStart_;
    };
    auto newLineAfter = [&](const char* newline) {
        ++line_;
        lineStart_ = blockOffset_ + (newline + 1 - block_.get());
    };
    while (done < count && end - p > 4) {
        // Nearly every word of a real file is four characters and one space
        // or line end: four bytes above ' ' cannot be whitespace.
        if (!mayHoldWhitespace(p)) {
            if (p[4] == ' ' || p[4] == '\n') {
                takeWord(p);
                if (p[4] == '\n')
                    newLineAfter(p + 4);
                p += 5;
                continue;
            }
        }
        if (isWhitespaceByte(p)) {
            if (*p == '\n')
                newLineAfter(p);
            ++p;
            continue;
        }
        if (isWhitespaceByte(p + 1) || isWhitespaceByte(p + 2) || isWhitespaceByte(p + 3))
            break; // shorter than four characters
        const char* wordEnd = p + 4;
        while (wordEnd != end && !isWhitespaceByte(wordEnd))
            ++wordEnd; // characters after the fourth carry no meaning
        if (wordEnd == end)
            break; // the word may go on in the next block
        takeWord(p);
        p = wordEnd;
    }
    next_ = p;
    if (lastWord != nullptr) {
        std::memcpy(word.first, lastWord, 4);
        word.length = 4;
        itemLine_ = lastWordLine;
        itemColumn_ = blockOffset_ + (lastWord - block_.get()) - lastWordLineStart + 1;
    }
    return done;
}
