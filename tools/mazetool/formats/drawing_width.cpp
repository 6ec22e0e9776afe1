// Ruling out cell widths a character at a time, over every line once.
#include "tools/mazetool/formats/drawing_width.h"

#include "tools/mazetool/formats/posts_reader.h"

namespace {

// The widths of `among` whose posts stand at `column` (counted from 0).
WidthSet postsAt(std::int64_t column, WidthSet among)
{
    WidthSet found = 0;
    for (int width = 1; width <= maxCellWidth; ++width) {
        if ((among & widthBit(width)) != 0 && column % (width + 1) == 0)
            found |= widthBit(width);
    }
    return found;
}

// The widths of `fitting` that character `c` at `column` of a row of posts
// cannot be drawn with. A space stands between posts, never on an ASCII
// one; past a post, the row holds walls across, and in a box drawing any
// other box-drawing character is a post.
WidthSet ruledOutInPostsRow(char32_t c, std::int64_t column, const DrawingStyle& style, WidthSet fitting)
{
    if (c == ' ')
        return style.box ? 0 : postsAt(column, fitting);
    if (!style.box)
        return c == style.post ? 0 : fitting;
    if (!isBoxDrawing(c))
        return fitting;
    return c == style.across ? 0 : fitting & ~postsAt(column, fitting);
}

// The same in a row of cells: a mark stands only inside a cell, a wall
// only where a post does.
WidthSet ruledOutInCellsRow(char32_t c, std::int64_t column, const DrawingStyle& style, WidthSet fitting)
{
    if (c == ' ')
        return 0;
    if (isCellMark(c))
        return postsAt(column, fitting);
    if (canBeWall(style, c))
        return fitting & ~postsAt(column, fitting);
    return fitting;
}

// Takes `out` from the widths still fitting, remembering it as the last
// to rule any out when it does.
void ruleOut(WidthFit& fit, WidthSet out)
{
    out &= fit.fitting;
    if (out == 0)
        return;
    fit.fitting &= ~out;
    fit.lastRuledOut = out;
}

// Holds the widths still fitting against each character of one line, until
// none is left.
void fitLine(std::string_view line, bool postsRow, const DrawingStyle& style, WidthFit& fit)
{
    CharacterCursor cursor(line);
    for (std::int64_t column = 0; !cursor.atEnd() && fit.fitting != 0; ++column) {
        const char32_t c = cursor.next();
        ruleOut(fit,
            postsRow ? ruledOutInPostsRow(c, column, style, fit.fitting)
                     : ruledOutInCellsRow(c, column, style, fit.fitting));
    }
}

} // namespace

WidthFit fitWidths(std::string_view drawing, const DrawingStyle& style, WidthSet candidates)
{
    WidthFit fit;
    fit.fitting = candidates;
    std::int64_t number = 0;
    std::size_t begin = 0;
    while (fit.fitting != 0 && begin <= drawing.size()) {
        std::size_t end = drawing.find('\n', begin);
        if (end == std::string_view::npos)
            end = drawing.size();
        std::string_view line = drawing.substr(begin, end - begin);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        begin = end + 1;
        fitLine(line, ++number % 2 == 1, style, fit);
    }
    return fit;
}
