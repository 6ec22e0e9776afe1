// Whitespace runs and word ends: the portable scans on named cases, and the
// SSE2 ones (where the machine has them) against the portable ones with the
// end of the run at every position of a 16-byte step.
#include "maze/loader/whitespace_scan.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ScanCase {
    const char* what;
    std::string text;
    std::size_t whitespaceEnd; // where a whitespace run from the start ends
    int newlines;
    std::size_t wordEnd; // where a word from the start ends
};

const ScanCase scanCases[] = {
    { "the six separators, then a word", std::string(" \t\n\v\f\r0"), 6, 1, 0 },
    { "a word, then a space", "0101 ", 0, 0, 4 },
    { "bytes below and above the separators are word bytes", std::string("\x08\x0e\x1f!\x00\xff", 6) + "\n", 0, 0, 6 },
    { "nothing but whitespace", "\n\n \n", 4, 3, 0 },
    { "nothing but a word", "0000abc", 0, 0, 7 },
};

TEST(WhitespaceScan, PortableScansOnNamedCases)
{
    for (const ScanCase& c : scanCases) {
        SCOPED_TRACE(c.what);
        const char* begin = c.text.data();
        const char* end = begin + c.text.size();
        std::int64_t newlines = 0;
        const char* lastNewline = nullptr;
        EXPECT_EQ(endOfWhitespacePortable(begin, end, newlines, lastNewline) - begin,
            static_cast<std::ptrdiff_t>(c.whitespaceEnd));
        EXPECT_EQ(newlines, c.newlines);
        EXPECT_EQ(endOfWordPortable(begin, end) - begin, static_cast<std::ptrdiff_t>(c.wordEnd));
    }
}

#if defined(MAZE_WHITESPACE_SCAN_SSE2)

TEST(WhitespaceScan, Sse2ScansMatchThePortableOnes)
{
    const char blanks[] = { ' ', '\t', '\n', '\v', '\f', '\r' };
    const char others[] = { '0', '1', '\0', '\x08', '\x0e', '\x1f', '!', '\x7f', '\x80', '\xff' };
    for (std::size_t length = 0; length < 40; ++length) {
        for (std::size_t breakAt = 0; breakAt <= length; ++breakAt) {
            for (std::size_t kind = 0; kind < sizeof others; ++kind) {
                // A whitespace run (line ends here and there) broken at breakAt
                // by a word byte, and a word broken there by a separator.
                std::string blank;
                std::string word;
                for (std::size_t i = 0; i < length; ++i) {
                    blank += i == breakAt ? others[kind] : blanks[(i * 7 + kind) % sizeof blanks];
                    word += i == breakAt ? blanks[kind % sizeof blanks] : others[(i * 3 + kind) % sizeof others];
                }
                SCOPED_TRACE(
                    testing::Message() << "length " << length << ", broken at " << breakAt << ", kind " << kind);
                const char* b = blank.data();
                std::int64_t newlinesSse2 = 0;
                std::int64_t newlinesPortable = 0;
                const char* lastSse2 = nullptr;
                const char* lastPortable = nullptr;
                EXPECT_EQ(endOfWhitespaceSse2(b, b + length, newlinesSse2, lastSse2),
                    endOfWhitespacePortable(b, b + length, newlinesPortable, lastPortable));
                EXPECT_EQ(newlinesSse2, newlinesPortable);
                EXPECT_EQ(lastSse2, lastPortable);
                const char* w = word.data();
                EXPECT_EQ(endOfWordSse2(w, w + length), endOfWordPortable(w, w + length));
                if (HasFailure())
                    return;
            }
        }
    }
}

#endif

} // namespace
