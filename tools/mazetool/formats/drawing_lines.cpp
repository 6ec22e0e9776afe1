// What a drawing's first line tells of it.
#include "tools/mazetool/formats/drawing_lines.h"

#include "maze/maze.h"
#include "tools/mazetool/formats/posts_reader.h"

namespace {

// The characters between the first two posts of an ASCII row of posts: 0
// when the width cannot be told (no second post within maxCellWidth + 1
// characters).
int widthOfFirstCell(std::string_view line)
{
    const std::size_t reach = std::min<std::size_t>(line.size(), maxCellWidth + 2);
    for (std::size_t i = 1; i < reach; ++i) {
        if (line[i] == line[0])
            return static_cast<int>(i) - 1;
    }
    return 0;
}

} // namespace

FirstRow firstRowOf(std::string_view line)
{
    FirstRow row;
    CharacterCursor cursor(line);
    if (cursor.atEnd())
        return row;
    const char32_t first = cursor.next();
    const char32_t second = cursor.atEnd() ? 0 : cursor.next();
    // A box drawing's post where no wall meets is a space, even the first.
    row.style.box = isBoxDrawing(first) || first == ' ';
    if (!row.style.box && !isAsciiPost(first))
        return row;
    row.drawing = true;
    row.style.post = first;
    row.characters = characterCount(line);
    if (row.style.box) {
        row.widthHidden = true;
        if (isBoxDrawing(second))
            row.style.across = second;
        return row;
    }
    row.widthHidden = second == first;
    if (second == first || (second != ' ' && canBeWall(row.style, second)))
        row.style.across = second;
    if (!row.widthHidden)
        row.shownWidth = widthOfFirstCell(line);
    return row;
}

WidthSet widthsOfRow(std::int64_t characters)
{
    WidthSet widths = 0;
    for (int width = 1; width <= maxCellWidth; ++width) {
        const std::int64_t cell = width + 1;
        if (characters > 1 && (characters - 1) % cell == 0 && characters <= 1 + Maze::maxSide * cell)
            widths |= widthBit(width);
    }
    return widths;
}

int widestWidth(WidthSet widths)
{
    for (int width = maxCellWidth; width >= 1; --width) {
        if ((widths & widthBit(width)) != 0)
            return width;
    }
    return 0;
}
