// Every message mazetool prints stays one line and shows the bytes it
// quotes: control bytes and bytes of no valid UTF-8 written out.
#include "tools/mazetool/commands/messages.h"

#include <gtest/gtest.h>

namespace {

TEST(Printable, WritesOutWhatATerminalWouldActOn)
{
    const struct {
        std::string_view text;
        const char* shown;
    } cases[] = {
        { "plain 'words' (1, 2)", "plain 'words' (1, 2)" },
        { "a\tb\rc\nd", "a\\tb\\rc\\nd" },
        { "back\\slash", "back\\\\slash" },
        { std::string_view("nul\0byte", 8), "nul\\x00byte" },
        { "\x1b[31mred", "\\x1b[31mred" },
        { "\x7f", "\\x7f" },
        { "\x1f \x20", "\\x1f  " },
        // UTF-8: kept when valid, its C1 controls written out.
        { "caf\xc3\xa9 \xe2\x80\x94 \xf0\x9f\x98\x80", "caf\xc3\xa9 \xe2\x80\x94 \xf0\x9f\x98\x80" },
        { "\xc2\x9b"
          "2J",
            "\\xc2\\x9b2J" },
        { "\xc2\xa0", "\xc2\xa0" },
        // No valid sequence: a lone lead, a lone continuation, cut short,
        // overlong, a surrogate, past U+10FFFF, bytes never used.
        { "\xe2", "\\xe2" },
        { "\xe2\x80", "\\xe2\\x80" },
        { "\x80", "\\x80" },
        { "\xc0\xaf", "\\xc0\\xaf" },
        { "\xe0\x80\xaf", "\\xe0\\x80\\xaf" },
        { "\xed\xa0\x80", "\\xed\\xa0\\x80" },
        { "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80" },
        { "\xff\xfe", "\\xff\\xfe" },
        { "\xe2(", "\\xe2(" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::string(c.text)));
        EXPECT_EQ(printable(c.text), c.shown);
    }
}

} // namespace
