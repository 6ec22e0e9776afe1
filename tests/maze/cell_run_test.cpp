// The cell run decoders: the portable one on named cases, and the SSE2 one
// (where the machine has it) against the portable one on texts that break
// the layout at every position of a window, near the end of the text and
// after every count of cells.
#include "maze/loader/cell_run.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Decoded {
    CellRun run;
    std::vector<Cell> cells;
};

using Decoder = CellRun (*)(const char*, const char*, Cell*, std::size_t);

Decoded decode(Decoder decoder, const std::string& text, std::size_t most)
{
    Decoded decoded;
    decoded.cells.assign(most, Cell { 9, 9, 9, 9 });
    decoded.run = decoder(text.data(), text.data() + text.size(), decoded.cells.data(), most);
    return decoded;
}

std::string flags(const Cell& cell)
{
    return { static_cast<char>('0' + cell.west), static_cast<char>('0' + cell.north),
        static_cast<char>('0' + cell.east), static_cast<char>('0' + cell.south) };
}

struct RunCase {
    const char* what;
    std::string text;
    std::size_t most;
    std::size_t cells; // expected
    std::size_t newlines;
    const char* walls; // west, north, east, south of each cell decoded, as 1 for a wall
};

const RunCase runCases[] = {
    { "two words", "0101 1100 ", 9, 2, 0, "1010 0011" },
    { "a line end separates too", "0000\n1111\n", 9, 2, 2, "1111 0000" },
    { "any character but '0' is open",
        "1x2y 0\xff"
        "00 ",
        9, 2, 0, "0000 1011" },
    { "stops at a tab", "0101 0000\t1111 ", 9, 1, 0, "1010" },
    { "stops at a carriage return", "0101\r\n0000 ", 9, 0, 0, "" },
    { "stops at a short word", "0000 01 1111 ", 9, 1, 0, "1111" },
    { "stops at a long word", "0000 01010 1111 ", 9, 1, 0, "1111" },
    { "stops at whitespace before a word", "0000  1111 ", 9, 1, 0, "1111" },
    { "control bytes are not word bytes",
        "0000 \x01"
        "000 ",
        9, 1, 0, "1111" },
    { "a word needs its separator inside the text", "0000 1111", 9, 1, 0, "1111" },
    { "at most `most` cells", "0000 1111 0101 ", 2, 2, 0, "1111 0000" },
};

TEST(CellRun, PortableDecoderOnNamedCases)
{
    for (const RunCase& c : runCases) {
        SCOPED_TRACE(c.what);
        const Decoded decoded = decode(decodeCellRunPortable, c.text, c.most);
        EXPECT_EQ(decoded.run.cells, c.cells);
        EXPECT_EQ(decoded.run.newlines, c.newlines);
        std::string walls;
        for (std::size_t i = 0; i < decoded.run.cells; ++i)
            walls += (i > 0 ? " " : "") + flags(decoded.cells[i]);
        EXPECT_EQ(walls, c.walls);
    }
}

TEST(CellRun, LineEndsAreFoundInOrder)
{
    const std::string text = "0000\n1111 0101\n1010\n0011 ";
    const Decoded decoded = decode(decodeCellRunPortable, text, 9);
    EXPECT_EQ(decoded.run.cells, 5U);
    EXPECT_EQ(decoded.run.newlines, 3U);
    const char* base = text.data();
    EXPECT_EQ(decoded.run.lastNewline - base, 19);
    EXPECT_EQ(decoded.run.newlineBefore - base, 14);
}

#if defined(MAZE_CELL_RUN_SSE2)

// xorshift64: the same texts on every run.
class Noise {
public:
    std::uint64_t next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return state_;
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t state_ = 0x9E3779B97F4A7C15ULL;
};

// `cells` words of the common layout ('0', '1' and a few other word bytes,
// a line end now and then), then one fault (or none) somewhere in the text.
std::string layoutText(Noise& noise, int cells, int faultAt, char fault)
{
    static const char wordBytes[] = { '0', '1', '0', '1', 'x', '\x7f', '\x80', '\xff', '!' };
    std::string text;
    for (int i = 0; i < cells; ++i) {
        for (int b = 0; b < 4; ++b)
            text += wordBytes[noise.below(sizeof wordBytes)];
        text += noise.below(7) == 0 ? '\n' : ' ';
    }
    if (faultAt >= 0 && faultAt < static_cast<int>(text.size()))
        text[static_cast<std::size_t>(faultAt)] = fault;
    return text;
}

void expectSame(const Decoded& sse2, const Decoded& portable, const std::string& text)
{
    EXPECT_EQ(sse2.run.cells, portable.run.cells);
    EXPECT_EQ(sse2.run.newlines, portable.run.newlines);
    const char* base = text.data();
    auto offset = [base](const char* p) { return p == nullptr ? -1 : p - base; };
    EXPECT_EQ(offset(sse2.run.lastNewline), offset(portable.run.lastNewline));
    EXPECT_EQ(offset(sse2.run.newlineBefore), offset(portable.run.newlineBefore));
    for (std::size_t i = 0; i < sse2.cells.size(); ++i)
        EXPECT_EQ(flags(sse2.cells[i]), flags(portable.cells[i])) << "cell " << i;
}

TEST(CellRun, Sse2DecoderMatchesThePortableOne)
{
    Noise noise;
    // Every byte that can break the layout, as a word byte or a separator.
    const char faults[] = { '\t', '\r', '\v', '\f', ' ', '\n', '\0', '\x01', '\x20', '0' };
    for (int cells : { 0, 1, 11, 12, 13, 24, 25, 40 }) {
        const int length = 5 * cells;
        for (int faultAt = -1; faultAt < length; ++faultAt) {
            for (char fault : faults) {
                const std::string text = layoutText(noise, cells, faultAt, fault);
                // Cut the text short too, and ask for fewer cells than it holds.
                for (std::size_t cut : { std::size_t(0), std::size_t(1), std::size_t(4), std::size_t(5) }) {
                    if (cut > text.size())
                        continue;
                    const std::string shorter = text.substr(0, text.size() - cut);
                    for (std::size_t most : { std::size_t(cells + 1), std::size_t(cells / 2), std::size_t(12) }) {
                        SCOPED_TRACE(testing::Message()
                            << cells << " cells, fault " << static_cast<int>(fault) << " at " << faultAt << ", cut "
                            << cut << ", at most " << most);
                        expectSame(decode(decodeCellRunSse2, shorter, most),
                            decode(decodeCellRunPortable, shorter, most), shorter);
                        if (HasFailure())
                            return;
                    }
                }
            }
        }
    }
}

#endif

} // namespace
