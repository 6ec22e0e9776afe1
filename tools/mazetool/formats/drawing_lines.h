// The lines of a drawing's text and what its first line says of it, shared
// by the drawing's reader and its byte limit.
#pragma once

#include "tools/mazetool/formats/drawing_style.h"
#include "tools/mazetool/formats/drawing_width.h"

#include <cstdint>
#include <string_view>

// Walks the lines of a text, each without its '\n' and a '\r' before it.
class Lines {
public:
    explicit Lines(std::string_view text)
        : text_(text)
    {
    }
    bool next(std::string_view& line)
    {
        if (begin_ > text_.size())
            return false;
        std::size_t end = text_.find('\n', begin_);
        if (end == std::string_view::npos)
            end = text_.size();
        line = text_.substr(begin_, end - begin_);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        end_ = end;
        begin_ = end + 1;
        return true;
    }
    // Where the last line given ends (its '\n', or the text's end).
    std::size_t lineEnd() const { return end_; }

private:
    std::string_view text_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

// What the first line (a row of posts, without its line end) tells.
struct FirstRow {
    bool drawing = false; // it starts with a post
    DrawingStyle style; // the post and, where the row shows it, the wall across
    std::int64_t characters = 0;
    int shownWidth = 0; // the cell width its second post shows; 0 when it shows none
    // The rows tell the width, not the first: its post and wall across are
    // one character, or it is a box drawing.
    bool widthHidden = false;
};

FirstRow firstRowOf(std::string_view line);

// The widths a row of posts `characters` long can have: at least one cell,
// a whole number of them, no more than a side may have.
WidthSet widthsOfRow(std::int64_t characters);

// The widest of them; 0 for none.
int widestWidth(WidthSet widths);
