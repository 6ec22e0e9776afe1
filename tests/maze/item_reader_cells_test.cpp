// Reading the grid's cell words a block at a time must give exactly what
// reading them one word at a time gives: the same cells, the same last word,
// the same failure, and the same line and column for the items after them,
// wherever the blocks of the input end. A source that hands out a few bytes
// per read (as a pipe may) puts block ends at every position of a word.
#include "maze/loader/item_reader.h"
#include "support/trickle_buffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Outcome {
    long long cellsRead = 0;
    std::vector<Cell> cells;
    CellWord lastWord;
    ItemReader::Failure failure = ItemReader::Failure::none;
    std::int64_t line = 0;
    std::int64_t column = 0;
    std::vector<int> integers; // the two integers after the grid, 0 if not read
    std::vector<std::int64_t> integerPlaces; // their lines and columns
};

Outcome readAll(std::streambuf& source, long long count, bool wordAtATime)
{
    ItemReader reader(source);
    Outcome outcome;
    outcome.cells.assign(static_cast<std::size_t>(count), Cell { 9, 9, 9, 9 });
    if (wordAtATime) {
        while (outcome.cellsRead < count && reader.readWord(outcome.lastWord))
            outcome.cells[static_cast<std::size_t>(outcome.cellsRead++)] = decodeCell(outcome.lastWord);
    } else {
        outcome.cellsRead = reader.readCells(outcome.cells.data(), count, outcome.lastWord);
    }
    outcome.failure = reader.failure();
    outcome.line = reader.itemLine();
    outcome.column = reader.itemColumn();
    for (int i = 0; i < 2; ++i) {
        int value = 0;
        reader.readInteger(value);
        outcome.integers.push_back(value);
        outcome.integerPlaces.push_back(reader.itemLine());
        outcome.integerPlaces.push_back(reader.itemColumn());
    }
    return outcome;
}

void expectSame(const Outcome& blocks, const Outcome& words)
{
    EXPECT_EQ(blocks.cellsRead, words.cellsRead);
    for (std::size_t i = 0; i < blocks.cells.size(); ++i) {
        const Cell& a = blocks.cells[i];
        const Cell& b = words.cells[i];
        EXPECT_TRUE(a.east == b.east && a.north == b.north && a.west == b.west && a.south == b.south) << "cell " << i;
    }
    EXPECT_EQ(blocks.lastWord.length, words.lastWord.length);
    EXPECT_EQ(std::string(blocks.lastWord.first, 4), std::string(words.lastWord.first, 4));
    EXPECT_EQ(blocks.failure, words.failure);
    EXPECT_EQ(blocks.line, words.line);
    EXPECT_EQ(blocks.column, words.column);
    EXPECT_EQ(blocks.integers, words.integers);
    EXPECT_EQ(blocks.integerPlaces, words.integerPlaces);
}

struct GridText {
    const char* what;
    std::string text;
    long long cells; // how many cell words to ask for
};

TEST(ItemReaderCells, BlockReadingMatchesWordByWordWhereverBlocksEnd)
{
    const GridText grids[] = {
        { "plain words, spaces and line ends", "0101 1100\n0011 1111 0000\n1010 12\n0x1F", 6 },
        { "words longer and shorter than four", "0000abc 01 1x1y\t0 0000000000\n1 0111 7 8", 7 },
        { "control and high bytes inside words",
            "\x01\x02\x03\x04 \xff\xfe\xfd\xfc\n0\x7f"
            "00 5 6",
            3 },
        { "every kind of whitespace, in runs", "  \v\f0000\t\t1111\r\r\n\n0101 \n \n1110\f 9 -3", 4 },
        { "the grid ends early", "0101 1100\n00", 5 },
        { "the grid ends right after a word", "0101 1100\n0011", 3 },
        { "a word runs into the end of the input", "0101 1100 0011abcdef", 4 },
        { "nothing but whitespace", " \n\t\n ", 2 },
    };
    for (const GridText& grid : grids) {
        for (std::streamsize chunk : { 1, 2, 3, 4, 5, 6, 7, 9, 13, 1 << 20 }) {
            SCOPED_TRACE(std::string(grid.what) + ", reads of " + std::to_string(chunk) + " bytes");
            TrickleBuffer forBlocks(grid.text, chunk);
            TrickleBuffer forWords(grid.text, chunk);
            expectSame(readAll(forBlocks, grid.cells, false), readAll(forWords, grid.cells, true));
        }
    }
}

TEST(ItemReaderCells, LongGridsKeepCountingLinesAcrossManyBlocks)
{
    // 120000 rows of words, over a megabyte: past the reader's own block of
    // bytes as well as the odd-sized reads of the source.
    std::string text;
    for (int row = 0; row < 120000; ++row)
        text += std::string(row % 3 == 0 ? "0101 " : "1100\t") + (row % 7 == 0 ? "0011abc" : "0000") + "\n";
    text += "  42\n 0x2A";
    const long long cells = 240000;
    for (std::streamsize chunk : { 4093, 1 << 20 }) {
        SCOPED_TRACE("reads of " + std::to_string(chunk) + " bytes");
        TrickleBuffer forBlocks(text, chunk);
        TrickleBuffer forWords(text, chunk);
        const Outcome blocks = readAll(forBlocks, cells, false);
        expectSame(blocks, readAll(forWords, cells, true));
        EXPECT_EQ(blocks.cellsRead, cells);
        EXPECT_EQ(blocks.integers, (std::vector<int> { 42, 42 }));
        EXPECT_EQ(blocks.integerPlaces, (std::vector<std::int64_t> { 120001, 3, 120002, 2 }));
    }
}

} // namespace
