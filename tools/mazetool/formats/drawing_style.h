// The characters of a post-and-wall drawing. Rows of posts and rows of cells
// alternate; a post stands every cell width + 1 characters. Which
// characters are posts and walls is the drawing's own choice:
//   - a drawing in ASCII has one post character, its first (o, +, #, * or
//     any other punctuation but '-'), one wall across (the first row's
//     second character: '-', '=', or the post's own, as in '#####') and one
//     wall down (the first one in a row of cells: '|', '#', ...);
//   - a box drawing has posts of any box-drawing character (U+2500 to
//     U+257F, as the walls that meet there join them: '┌', '┼', '─'), or a
//     space where none meet (so it may start with a space), and
//     box-drawing walls ('─', '│').
// Inside a cell: 'S', 'G', '.' (a way) or a space.
#pragma once

#include "maze/form_signs.h"
#include "tools/mazetool/formats/text_characters.h"

#include <string>

struct DrawingStyle {
    bool box = false;
    char32_t post = 'o'; // an ASCII drawing's every post
    char32_t across = 0; // the wall between two posts; 0 until one is seen
    char32_t down = 0; // the wall between two cells; 0 until one is seen
};

// What may stand inside a cell.
constexpr bool isCellMark(char32_t c)
{
    return c == ' ' || c == 'S' || c == 'G' || c == '.';
}

// What may be a wall: in ASCII any printable character but a cell's marks,
// in a box drawing a box-drawing character.
constexpr bool canBeWall(const DrawingStyle& style, char32_t c)
{
    if (style.box)
        return isBoxDrawing(c);
    return c > 0x20 && c < 0x7F && !isCellMark(c);
}

// What may stand where a post stands.
constexpr bool canBePost(const DrawingStyle& style, char32_t c)
{
    return style.box ? isBoxDrawing(c) || c == ' ' : c == style.post;
}

// The wall named in a message before the drawing has shown its own.
inline std::string acrossName(const DrawingStyle& style)
{
    return characterText(style.across != 0 ? style.across : style.box ? U'─' : U'-');
}

inline std::string downName(const DrawingStyle& style)
{
    return characterText(style.down != 0 ? style.down : style.box ? U'│' : U'|');
}
