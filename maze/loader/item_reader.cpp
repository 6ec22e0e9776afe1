// The maze file's lexical rules: six whitespace characters separate items;
// integers are decimal, 0-prefixed octal or 0x-prefixed hexadecimal with an
// optional sign, saturated to the 32-bit range; cell words run to the next
// whitespace.
#include "maze/loader/item_reader.h"

#include "maze/loader/cell_run.h"
#include "maze/loader/whitespace.h"
#include "maze/loader/whitespace_scan.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ios>

namespace {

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

ItemReader::ItemReader(int fd, std::int64_t limit)
    : fd_(fd)
    , limit_(limit)
    , block_(new char[blockSize])
    , next_(block_.get())
    , end_(block_.get())
{
}

ItemReader::ItemReader(std::streambuf& source, std::int64_t limit)
    : limit_(limit)
    , source_(&source)
    , block_(new char[blockSize])
    , next_(block_.get())
    , end_(block_.get())
{
}

std::size_t ItemReader::readSome(char* into, std::size_t most)
{
    if (source_ != nullptr) {
        // libstdc++'s file buffer throws on a read error (EISDIR, EIO) instead
        // of reporting it; the reader turns that into a failed input like any other.
        try {
            errno = 0;
            const std::streamsize got = source_->sgetn(into, static_cast<std::streamsize>(most));
            return got > 0 ? static_cast<std::size_t>(got) : 0;
        } catch (const std::ios_base::failure&) {
            readErrno_ = errno != 0 ? errno : EIO;
            failure_ = Failure::readError;
            return 0;
        }
    }
    for (;;) {
        const ssize_t got = ::read(fd_, into, most);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR) {
            readErrno_ = errno;
            failure_ = Failure::readError;
            return 0;
        }
    }
}

bool ItemReader::refill()
{
    if (ended_ || failure_ == Failure::readError)
        return false;
    blockOffset_ += end_ - block_.get();
    next_ = block_.get();
    end_ = block_.get();
    const std::int64_t room = limit_ - blockOffset_;
    if (room == 0) {
        // Only a byte past the limit tells a file that ends right there from
        // one that goes on.
        char probe = 0;
        limitReached_ = readSome(&probe, 1) > 0;
        ended_ = true;
        return false;
    }
    const std::size_t got = readSome(block_.get(), static_cast<std::size_t>(std::min<std::int64_t>(room, blockSize)));
    if (got == 0)
        ended_ = true;
    end_ = block_.get() + got;
    return got > 0;
}

bool ItemReader::skipWhitespace()
{
    // A block at a time, 16 bytes a step: endless blank input is read up to
    // the limit at memory speed.
    while (next_ != end_ || refill()) {
        next_ = passWhitespace(next_, end_);
        if (next_ != end_)
            return true;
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
    // A block at a time, 16 bytes a step: a word may be the whole of a
    // 100 MB file.
    while (next_ != end_ || refill()) {
        next_ = endOfWord(next_, end_);
        if (next_ != end_)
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

// Past the whitespace at `p`, counting the line ends.
const char* ItemReader::passWhitespace(const char* p, const char* end)
{
    const char* lastNewline = nullptr;
    std::int64_t newlines = 0;
    p = endOfWhitespace(p, end, newlines, lastNewline);
    if (lastNewline != nullptr) {
        line_ += newlines;
        lineStart_ = blockOffset_ + (lastNewline + 1 - block_.get());
    }
    return p;
}

// After a run of `run.cells` words of the common layout from `p`: the line
// count moved on, and the run's last word recorded with its line.
const char* ItemReader::passRun(const CellRun& run, const char* p, LastWord& last)
{
    const std::int64_t lineStartBefore = lineStart_;
    auto offsetOf = [this](const char* q) { return blockOffset_ + (q - block_.get()); };
    p += 5 * run.cells;
    line_ += static_cast<std::int64_t>(run.newlines);
    if (run.lastNewline != nullptr)
        lineStart_ = offsetOf(run.lastNewline + 1);
    last.at = p - 5;
    if (p[-1] == '\n') {
        last.line = line_ - 1;
        last.lineStart = run.newlineBefore != nullptr ? offsetOf(run.newlineBefore + 1) : lineStartBefore;
    } else {
        last.line = line_;
        last.lineStart = lineStart_;
    }
    return p;
}

// The common case at block speed: words of four or more characters whose
// end (the whitespace after them) lies inside the current block, and among
// them the common layout (four characters, then a space or a line end) a run
// at a time. Keeps the line count and the last item's place exactly as
// readWord would.
long long ItemReader::readCellsInBlock(Cell* cells, long long count, CellWord& word)
{
    if (failure_ != Failure::none)
        return 0;
    const char* p = next_;
    const char* const end = end_;
    LastWord last { nullptr, line_, lineStart_ };
    long long done = 0;
    while (done < count && end - p > 4) {
        // Nearly every word of a real file is four characters and one space
        // or line end; a glance at two bytes spares other layouts the call.
        if (static_cast<unsigned char>(*p) > ' ' && (p[4] == ' ' || p[4] == '\n')) {
            const CellRun run = decodeCellRun(p, end, cells + done, static_cast<std::size_t>(count - done));
            if (run.cells > 0) {
                done += static_cast<long long>(run.cells);
                p = passRun(run, p, last);
                continue;
            }
        }
        if (isWhitespaceByte(p)) {
            p = passWhitespace(p, end);
            continue;
        }
        if (isWhitespaceByte(p + 1) || isWhitespaceByte(p + 2) || isWhitespaceByte(p + 3))
            break; // shorter than four characters
        const char* wordEnd = endOfWord(p + 4, end); // characters after the fourth carry no meaning
        if (wordEnd == end)
            break; // the word may go on in the next block
        cells[done++] = decodeCell(p, 4);
        last = { p, line_, lineStart_ };
        p = wordEnd;
    }
    next_ = p;
    if (last.at != nullptr) {
        std::memcpy(word.first, last.at, 4);
        word.length = 4;
        itemLine_ = last.line;
        itemColumn_ = blockOffset_ + (last.at - block_.get()) - last.lineStart + 1;
    }
    return done;
}
