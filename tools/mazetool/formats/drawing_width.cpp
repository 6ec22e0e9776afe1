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

} // namespace

WidthFit fitWidths(std::string_view drawing, const DrawingStyle& style, WidthSet candidates)
{
    WidthFit fit;
    fit.fitting = candidates;
    auto rule = [&fit](WidthSet out) {
        out &= fit.fitting;
        if (out == 0)
            return;
        fit.fitting &= ~out;
        fit.lastRuledOut = out;
    };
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
        const bool postsRow = ++number % 2 == 1;
        CharacterCursor cursor(line);
        for (std::int64_t column = 0; !cursor.atEnd() && fit.fitting != 0; ++column) {
            const char32_t c = cursor.next();
            if (c == ' ') {
                if (postsRow && !style.box)
                    rule(postsAt(column, fit.fitting));
            } else if (postsRow) {
                // Past a post, a row of posts holds walls across; in a box
                // drawing any other box-drawing character is a post.
                if (!style.box)
                    rule(c == style.post ? 0 : fit.fitting);
                else if (!isBoxDrawing(c))
                    rule(fit.fitting);
                else if (c != style.across)
                    rule(fit.fitting & ~postsAt(column, fit.fitting));
            } else if (isCellMark(c)) {
                rule(postsAt(column, fit.fitting));
            } else if (canBeWall(style, c)) {
                rule(fit.fitting & ~postsAt(column, fit.fitting));
            } else {
                rule(fit.fitting);
            }
        }
    }
    return fit;
}
