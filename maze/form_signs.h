// How an input starts in each form mazetool reads, told from its first
// bytes: mazetool's form table reads any form by these, and the viewer names
// the form of a file it cannot load by them, pointing at `mazetool view`.
// Each looks at the bytes given and nothing else, so it is bounded by them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// What a form's content says of the form, from the first bytes of the input.
enum class Recognition { no, yes, undecided };

// What is known of an input when its form is told: the bytes the reads so
// far returned, whether there are no more to wait for, and its size where
// the system knows it (a regular file) before it is read.
struct InputStart {
    std::string_view bytes;
    bool ended = false;
    std::int64_t size = -1; // -1: unknown until the input ends
};

// A byte a text may hold: printable ASCII, whitespace, or part of a UTF-8
// character. A binary map's bytes (walls in the low four bits) are mostly not.
constexpr bool isTextByte(unsigned char c)
{
    return (c >= 0x20 && c != 0x7F) || (c >= '\t' && c <= '\r');
}

// Whether every byte of `bytes` is a text byte.
bool isText(std::string_view bytes);

// The characters an ASCII drawing may start with: 'o' and punctuation,
// except '-', which starts a negative number in a maze file.
constexpr bool isAsciiPost(char32_t c)
{
    const bool punctuation
        = (c >= 0x21 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x60) || (c >= 0x7B && c <= 0x7E);
    return c == 'o' || (punctuation && c != '-');
}

// The two sizes of the contest's binary map.
constexpr std::size_t smallMapBytes = 256; // 16 x 16
constexpr std::size_t largeMapBytes = 1024; // 32 x 32

// A num file is told by its name alone: its lines start with integers, as
// a maze file does.
constexpr const char* numFileExtension = ".num";

// A maze file is text whose first item is an integer: digits, or a sign
// and a digit, after whitespace. The rest of the text is the loader's to
// judge.
Recognition recogniseMazeFile(const InputStart& start);

// A drawing is text that starts with a post, then a wall or a space: an
// 'o---o' or '+---+' drawing, or one of any other post ('*===*', '#---#').
// A post twice is a blocks drawing's ("#####"). ("+1 2 ..." is a maze
// file, which the table asks first.)
Recognition recognisePostsDrawing(const InputStart& start);

// A post twice: a row that is one character throughout.
Recognition recogniseBlocksDrawing(const InputStart& start);

// U+2500 to U+257F are E2 94 80 to E2 95 BF in UTF-8. Posts where no wall
// meets are spaces, so the drawing may start with some, or with a row of
// nothing but spaces and then a row of cells and their marks.
Recognition recogniseBoxDrawing(const InputStart& start);

// A map is told by its size alone, whatever its bytes (a maze file or a
// drawing of that size is claimed first, by the rows before): a regular
// file's size is known at once, a pipe's once it ends, or is too long
// after one byte past the larger map.
Recognition recogniseBinaryMap(const InputStart& start);
