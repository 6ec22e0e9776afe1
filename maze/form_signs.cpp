// Telling a form from an input's first bytes.
#include "maze/form_signs.h"

#include <algorithm>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isMapSize(std::int64_t size)
{
    return size == static_cast<std::int64_t>(smallMapBytes) || size == static_cast<std::int64_t>(largeMapBytes);
}

} // namespace

bool isText(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return isTextByte(static_cast<unsigned char>(c)); });
}

// A maze file is text whose first item is an integer: digits, or a sign
// and a digit, after whitespace. The rest of the text is the loader's to
// judge.
Recognition recogniseMazeFile(const InputStart& start)
{
    const std::string_view bytes = start.bytes;
    const std::size_t first = bytes.find_first_not_of(" \t\n\v\f\r");
    if (first == std::string_view::npos)
        return start.ended ? Recognition::no : Recognition::undecided;
    if (!isText(bytes))
        return Recognition::no;
    if (isDigit(bytes[first]))
        return Recognition::yes;
    if (bytes[first] != '+' && bytes[first] != '-')
        return Recognition::no;
    if (first + 1 == bytes.size())
        return start.ended ? Recognition::no : Recognition::undecided;
    return isDigit(bytes[first + 1]) ? Recognition::yes : Recognition::no;
}

namespace {

// Text that starts with a post, then the post again (`twice`) or not; a
// lone post that ends the input is `lonePost`.
Recognition recogniseByFirstTwo(const InputStart& start, bool twice, Recognition lonePost)
{
    const std::string_view bytes = start.bytes;
    if (bytes.empty())
        return start.ended ? Recognition::no : Recognition::undecided;
    if (!isAsciiPost(static_cast<unsigned char>(bytes[0])))
        return Recognition::no;
    if (bytes.size() == 1)
        return start.ended ? lonePost : Recognition::undecided;
    return (bytes[1] == bytes[0]) == twice && isText(bytes) ? Recognition::yes : Recognition::no;
}

} // namespace

// A drawing is text that starts with a post, then a wall or a space: an
// 'o---o' or '+---+' drawing, or one of any other post ('*===*', '#---#').
// A post twice is a blocks drawing's ("#####"). ("+1 2 ..." is a maze
// file, which the table asks first.)
Recognition recognisePostsDrawing(const InputStart& start)
{
    return recogniseByFirstTwo(start, false, Recognition::yes);
}

// A post twice: a row that is one character throughout.
Recognition recogniseBlocksDrawing(const InputStart& start)
{
    return recogniseByFirstTwo(start, true, Recognition::no);
}

// U+2500 to U+257F are E2 94 80 to E2 95 BF in UTF-8. Posts where no wall
// meets are spaces, so the drawing may start with some, or with a row of
// nothing but spaces and then a row of cells and their marks.
Recognition recogniseBoxDrawing(const InputStart& start)
{
    static constexpr unsigned char lead[] = { 0xE2, 0x94 };
    std::string_view bytes = start.bytes;
    bytes.remove_prefix(std::min(bytes.size(), bytes.find_first_not_of(" \r\nSG.")));
    for (std::size_t i = 0; i < 2; ++i) {
        if (bytes.size() == i)
            return start.ended ? Recognition::no : Recognition::undecided;
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte != lead[i] && !(i == 1 && byte == 0x95))
            return Recognition::no;
    }
    if (bytes.size() == 2)
        return start.ended ? Recognition::no : Recognition::undecided;
    const auto last = static_cast<unsigned char>(bytes[2]);
    return last >= 0x80 && last <= 0xBF && isText(bytes) ? Recognition::yes : Recognition::no;
}

// A map is told by its size alone, whatever its bytes (a maze file or a
// drawing of that size is claimed first, by the rows before): a regular
// file's size is known at once, a pipe's once it ends, or is too long
// after one byte past the larger map.
Recognition recogniseBinaryMap(const InputStart& start)
{
    if (start.size >= 0)
        return isMapSize(start.size) ? Recognition::yes : Recognition::no;
    const auto held = static_cast<std::int64_t>(start.bytes.size());
    if (held > static_cast<std::int64_t>(largeMapBytes))
        return Recognition::no;
    if (!start.ended)
        return Recognition::undecided;
    return isMapSize(held) ? Recognition::yes : Recognition::no;
}
