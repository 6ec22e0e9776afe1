// The maze file's lexical rules: the integer grammar, what a failed read
// leaves behind, the six separators, items split across reads, and a read
// that fails part way.
#include "maze/loader/item_reader.h"
#include "support/trickle_buffer.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <climits>
#include <ios>
#include <sstream>
#include <string>
#include <system_error>

namespace {

struct IntegerCase {
    const char* input;
    bool ok;
    int value;
    const char* rest; // the next item, read as a word; "" when nothing is left
};

const IntegerCase integerCases[] = {
    // decimal, octal and hexadecimal, with and without a sign
    { "0", true, 0, "" },
    { "7", true, 7, "" },
    { "+7", true, 7, "" },
    { "-7", true, -7, "" },
    { "010", true, 8, "" },
    { "+010", true, 8, "" },
    { "-010", true, -8, "" },
    { "0x0A", true, 10, "" },
    { "0X1f", true, 31, "" },
    { "-0x10", true, -16, "" },
    // reading stops at the first character that does not fit
    { "08", true, 0, "8" },
    { "09", true, 0, "9" },
    { "0x1g", true, 1, "g" },
    { "12a", true, 12, "a" },
    { "1-2", true, 1, "-2" },
    // at most 15 characters, sign and prefix included
    { "000000000000012", true, 10, "" },
    { "0000000000000012", true, 1, "2" },
    { "+00000000000001", true, 1, "" },
    { "+000000000000012", true, 1, "2" },
    { "0x0000000000001F", true, 1, "F" },
    // beyond 32 bits: saturated, and the input does not fail
    { "2147483647", true, INT_MAX, "" },
    { "2147483648", true, INT_MAX, "" },
    { "-2147483648", true, INT_MIN, "" },
    { "-2147483649", true, INT_MIN, "" },
    { "999999999999", true, INT_MAX, "" },
    { "-999999999999", true, INT_MIN, "" },
    { "999999999999999", true, INT_MAX, "" },
    { "9999999999999999", true, INT_MAX, "9" },
    { "0x7fffffff", true, INT_MAX, "" },
    { "0x80000000", true, INT_MAX, "" },
    { "0xFFFFFFFFFFFFF", true, INT_MAX, "" },
    { "-0xFFFFFFFFFFFF", true, INT_MIN, "" },
    { "017777777777", true, INT_MAX, "" },
    { "020000000000", true, INT_MAX, "" },
    // no digit where one is due: reads 0 and fails the input
    { "0x", false, 0, "" },
    { "0xg", false, 0, "" },
    { "+", false, 0, "" },
    { "-", false, 0, "" },
    { "- 5", false, 0, "" },
    { "+-5", false, 0, "" },
    { "a", false, 0, "" },
    { "x10", false, 0, "" },
};

std::string wordText(const CellWord& word)
{
    return std::string(word.first, static_cast<std::size_t>(word.length));
}

TEST(ItemReader, IntegerGrammar)
{
    for (const IntegerCase& c : integerCases) {
        SCOPED_TRACE(c.input);
        std::stringbuf source(c.input);
        ItemReader reader(source);
        int value = 42;
        EXPECT_EQ(reader.readInteger(value), c.ok);
        EXPECT_EQ(value, c.value);
        CellWord next;
        const bool more = reader.readWord(next);
        EXPECT_EQ(more, c.rest[0] != '\0');
        if (more) {
            EXPECT_EQ(wordText(next), c.rest);
        }
    }
}

TEST(ItemReader, AFailedInputLeavesEveryLaterTargetAlone)
{
    std::stringbuf source("0xg 5 0110");
    ItemReader reader(source);
    int value = 42;
    EXPECT_FALSE(reader.readInteger(value));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(reader.failure(), ItemReader::Failure::malformedInteger);

    value = 42;
    EXPECT_FALSE(reader.readInteger(value));
    EXPECT_EQ(value, 42);
    CellWord word;
    word.first[0] = '1';
    word.length = 1;
    EXPECT_FALSE(reader.readWord(word));
    EXPECT_EQ(wordText(word), "1");
}

TEST(ItemReader, TheEndOfTheInputLeavesTheTargetAlone)
{
    for (const char* input : { "", " \t\r\n\v\f " }) {
        SCOPED_TRACE(testing::PrintToString(input));
        std::stringbuf source(input);
        ItemReader reader(source);
        int value = 42;
        EXPECT_FALSE(reader.readInteger(value));
        EXPECT_EQ(value, 42);
        EXPECT_EQ(reader.failure(), ItemReader::Failure::endOfInput);
    }
}

TEST(ItemReader, SixWhitespaceCharactersSeparateItems)
{
    for (const char separator : { ' ', '\t', '\n', '\r', '\v', '\f' }) {
        SCOPED_TRACE(static_cast<int>(separator));
        const std::string input = std::string("1") + separator + "0101" + separator + separator + "2";
        std::stringbuf source(input);
        ItemReader reader(source);
        int first = 0;
        int second = 0;
        CellWord word;
        EXPECT_TRUE(reader.readInteger(first));
        EXPECT_TRUE(reader.readWord(word));
        EXPECT_TRUE(reader.readInteger(second));
        EXPECT_EQ(first, 1);
        EXPECT_EQ(wordText(word), "0101");
        EXPECT_EQ(second, 2);
    }
}

TEST(ItemReader, ItemsSplitAcrossReadsReadWhole)
{
    TrickleBuffer source("  12\t0x1F\r\n0010abcdef -7");
    ItemReader reader(source);
    int a = 0;
    int b = 0;
    int c = 0;
    CellWord word;
    EXPECT_TRUE(reader.readInteger(a));
    EXPECT_TRUE(reader.readInteger(b));
    EXPECT_TRUE(reader.readWord(word));
    EXPECT_TRUE(reader.readInteger(c));
    EXPECT_EQ(a, 12);
    EXPECT_EQ(b, 31);
    EXPECT_EQ(wordText(word), "0010");
    EXPECT_EQ(c, -7);
    EXPECT_EQ(reader.itemLine(), 2);
    EXPECT_EQ(reader.itemColumn(), 12);
}

// Hands out `text`, then fails the next read the way libstdc++'s file buffer
// does on EIO or a vanished network file: errno set, an exception thrown.
class FailingBuffer : public std::stringbuf {
public:
    FailingBuffer(const std::string& text, int error)
        : std::stringbuf(text)
        , error_(error)
    {
    }

protected:
    std::streamsize xsgetn(char* destination, std::streamsize count) override
    {
        if (in_avail() > 0)
            return std::stringbuf::xsgetn(destination, count);
        errno = error_;
        throw std::ios_base::failure("read", std::error_code(error_, std::generic_category()));
    }

private:
    int error_;
};

// Two of four cells arrive before the source fails: the two are decoded, the
// failure is a read error with its errno, and it sticks like any other.
TEST(ItemReader, AReadThatFailsPartWayStopsTheReadingWithItsError)
{
    FailingBuffer source("2 2\n0111 1011 ", ESTALE);
    ItemReader reader(source);
    int rows = 0;
    int cols = 0;
    EXPECT_TRUE(reader.readInteger(rows));
    EXPECT_TRUE(reader.readInteger(cols));
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(cols, 2);

    Cell cells[4] = { { 9, 9, 9, 9 }, { 9, 9, 9, 9 }, { 9, 9, 9, 9 }, { 9, 9, 9, 9 } };
    CellWord word;
    EXPECT_EQ(reader.readCells(cells, 4, word), 2);
    EXPECT_EQ(wordText(word), "1011");
    auto westNorthEastSouth = [](const Cell& cell) {
        return std::array<int, 4> { cell.west, cell.north, cell.east, cell.south };
    };
    EXPECT_EQ(westNorthEastSouth(cells[0]), (std::array<int, 4> { 1, 0, 0, 0 }));
    EXPECT_EQ(westNorthEastSouth(cells[1]), (std::array<int, 4> { 0, 1, 0, 0 }));
    EXPECT_EQ(westNorthEastSouth(cells[2]), (std::array<int, 4> { 9, 9, 9, 9 })); // never reached
    EXPECT_EQ(reader.failure(), ItemReader::Failure::readError);
    EXPECT_EQ(reader.readErrno(), ESTALE);

    int kept = 7;
    EXPECT_FALSE(reader.readInteger(kept));
    EXPECT_EQ(kept, 7);
    EXPECT_EQ(reader.failure(), ItemReader::Failure::readError);
}

} // namespace
