// Resolving one drag step against the walls. Only the walls of the cell
// being left are consulted; a step may end in that cell or in one of its
// four side neighbours, never further.
#include "maze/maze.h"

#include <cmath>

namespace {

constexpr double wallMargin = 0.25; // maze units: a token keeps a quarter cell from a wall

// The row (of a y) or column (of an x), counted from 0, of the cell a
// coordinate lies in. The floor of a float is a whole number that a double
// holds exactly, however large, so rows and columns stay doubles and are
// never converted until they are known to lie in the grid.
double cellOf(float coordinate)
{
    return std::floor(static_cast<double>(coordinate));
}

bool isFinite(const Vec3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// A step inside the cell at (top, left): push the token back out of the
// margin it had already entered before this step. Only the first case that
// holds applies.
void pushOutOfMargin(const Cell& leaving, const Vec3& from, double top, double left, Vec3& result)
{
    const double dy = static_cast<double>(from.y) - top;
    const double dx = static_cast<double>(from.x) - left;
    if (leaving.north != 0 && dy < wallMargin)
        result.y = static_cast<float>(top + wallMargin);
    else if (leaving.south != 0 && dy > 1 - wallMargin)
        result.y = static_cast<float>((top + 1) - wallMargin);
    else if (leaving.west != 0 && dx < wallMargin)
        result.x = static_cast<float>(left + wallMargin);
    else if (leaving.east != 0 && dx > 1 - wallMargin)
        result.x = static_cast<float>((left + 1) - wallMargin);
}

} // namespace

Vec3 Maze::move(Vec3 from, Vec3 to) const
{
    if (!isFinite(from) || !isFinite(to))
        return from;

    const double top = cellOf(from.y); // the leaving cell's row and column
    const double left = cellOf(from.x);
    // How many cells the step crosses. For huge indices the difference may
    // round, but never onto -1, 0 or 1 unless it is that: those and +-2 are
    // doubles, and rounding keeps the order.
    const double rowStep = cellOf(to.y) - top;
    const double colStep = cellOf(to.x) - left;
    // Outside the grid there are no walls: a token that got out moves freely
    // and can come back in.
    const bool inGrid = top >= 0 && top < rows && left >= 0 && left < cols;
    const Cell* found = inGrid ? cellAt(static_cast<long long>(top), static_cast<long long>(left)) : nullptr;
    const Cell leaving = found != nullptr ? *found : Cell { 0, 0, 0, 0 };

    Vec3 result = to;
    if (colStep == 0 && rowStep == -1) {
        if (leaving.north != 0)
            result.y = static_cast<float>(top + wallMargin);
    } else if (colStep == 1 && rowStep == 0) {
        if (leaving.east != 0)
            result.x = static_cast<float>((left + 1) - wallMargin);
    } else if (colStep == 0 && rowStep == 1) {
        if (leaving.south != 0)
            result.y = static_cast<float>((top + 1) - wallMargin);
    } else if (colStep == -1 && rowStep == 0) {
        if (leaving.west != 0)
            result.x = static_cast<float>(left + wallMargin);
    } else if (colStep == 0 && rowStep == 0) {
        pushOutOfMargin(leaving, from, top, left, result);
    } else {
        return from; // a diagonal neighbour, or two or more cells away
    }
    return result;
}
