// Telling a drawing's cell width when its first row does not show it: where
// the post and the wall across are one character ('#####'), or in a box
// drawing, whose posts along an open row are '─' like the walls. Every
// width whose posts fall where the rows allow is held against each
// character: a space in a row of posts cannot stand on an ASCII post, a
// wall in a row of cells stands only where a post does, a mark only inside
// a cell.
#pragma once

#include "tools/mazetool/formats/drawing_style.h"

#include <cstdint>
#include <string_view>

// A set of cell widths from 1 to 16 (maxCellWidth), bit w - 1 for width w.
using WidthSet = std::uint32_t;

constexpr WidthSet widthBit(int width)
{
    return WidthSet { 1 } << static_cast<unsigned>(width - 1);
}

struct WidthFit {
    WidthSet fitting = 0; // the widths every character allows
    // Where none fits, those the last character to rule any out ruled out:
    // the ones read furthest, whose errors tell the most.
    WidthSet lastRuledOut = 0;
};

// Holds `candidates` against the lines of `drawing` (rows of posts on odd
// lines, counted from 1), characters as `style` has them.
WidthFit fitWidths(std::string_view drawing, const DrawingStyle& style, WidthSet candidates);
