// The maze file's lexical rules: six whitespace characters separate items;
// integers are decimal, 0-prefixed octal or 0x-prefixed hexadecimal with an
// optional sign, saturated to the 32-bit range; cell words run to the next
// whitespace.
#include "maze/item_reader.h"

#include <cerrno>
#include <climits>
#include <ios>

namespace {

bool isWhitespace(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// isWhitespace as a table, for the one loop that runs over every byte of a
// long word (a plain array: it stays fast in unoptimised builds too).
struct WhitespaceTable {
    bool of[256] = {};
    WhitespaceTable()
    {
        for (int c = 0; c < 256; ++c)
            of[c] = isWhitespace(c);
    }
};
const WhitespaceTable whitespace;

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
    , block_(static_cast<std::size_t>(blockSize))
    , next_(block_.data())
    , end_(block_.data())
{
}

bool ItemReader::refill()
{
    if (failure_ == Failure::readError)
        return false;
    blockOffset_ += end_ - block_.data();
    std::streamsize got = 0;
    // libstdc++'s file buffer throws on a read error (EISDIR, EIO) instead of
    // reporting it; the loader turns that into a failed input like any other.
    try {
        errno = 0;
        got = source_.sgetn(block_.data(), static_cast<std::streamsize>(block_.size()));
    } catch (const std::ios_base::failure&) {
        readErrno_ = errno != 0 ? errno : EIO;
        failure_ = Failure::readError;
        got = 0;
    }
    next_ = block_.data();
    end_ = block_.data() + (got > 0 ? got : 0);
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
            lineStart_ = blockOffset_ + (next_ - block_.data());
        }
    }
    return false;
}

void ItemReader::markItem()
{
    itemLine_ = line_;
    itemColumn_ = blockOffset_ + (next_ - block_.data()) - lineStart_ + 1;
}

void ItemReader::fail(Failure failure)
{
    if (failure_ == Failure::none)
        failure_ = failure;
}

bool ItemReader::readInteger(int& target)
{
    if (failure_ != Failure::none)
        return false;
    const bool found = skipWhitespace();
    markItem();
    if (!found) {
        fail(Failure::endOfInput);
        return false;
    }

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
    if (failure_ != Failure::none)
        return false;
    const bool found = skipWhitespace();
    markItem();
    if (!found) {
        fail(Failure::endOfInput);
        return false;
    }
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
    // A block at a time, with nothing else in the loop: a word may be the
    // whole of a 100 MB file.
    while (next_ != end_ || refill()) {
        const char* p = next_;
        while (p != end_ && !whitespace.of[static_cast<unsigned char>(*p)])
            ++p;
        next_ = p;
        if (p != end_)
            return;
    }
}
