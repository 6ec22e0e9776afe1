// Resolving one drag step against the walls. Only the walls of the cell
// being left are consulted; a step may end in that cell or in one of its
// four side neighbours, never further.
#include "maze/maze.h"

#include <cmath>

namespace {

constexpr double wallMargin = 0.25; // maze units: a token keeps a quarter cell from a wall

// A cell index, kept in a double: the floor of a float is an exact integer
// there whatever its size, so the neighbour tests below compare true cells
// and no conversion can overflow. (Clamping to an integer range instead
// would make cells far apart compare equal and let a step jump between
// them.) Only an index inside the grid is ever converted, for the lookup.
double cellIndex(float coordinate)
{
    return std::floor(static_cast<double>(coordinate));
}

bool isFinite(const Vec3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y);
}

} // namespace

Vec3 Maze::move(Vec3 from, Vec3 to) const
{
    if (!isFinite(from) || !isFinite(to))
        return from;

    const double fr = cellIndex(from.y);
    const double fc = cellIndex(from.x);
    const double tr = cellIndex(to.y);
    const double tc = cellIndex(to.x);
    // Outside the grid there are no walls: a token that got out moves freely
    // and can come back in.
    const bool inGrid = fr >= 0 && fr < rows && fc >= 0 && fc < cols;
    const Cell* found = inGrid ? cellAt(static_cast<long long>(fr), static_cast<long long>(fc)) : nullptr;
    const Cell leaving = found != nullptr ? *found : Cell { 0, 0, 0, 0 };

    Vec3 result = to;
    if (tc == fc && tr == fr - 1) {
        if (leaving.north != 0)
            result.y = static_cast<float>(fr + wallMargin);
    } else if (tc == fc + 1 && tr == fr) {
        if (leaving.east != 0)
            result.x = static_cast<float>((fc + 1) - wallMargin);
    } else if (tc == fc && tr == fr + 1) {
        if (leaving.south != 0)
            result.y = static_cast<float>((fr + 1) - wallMargin);
    } else if (tc == fc - 1 && tr == fr) {
        if (leaving.west != 0)
            result.x = static_cast<float>(fc + wallMargin);
    } else if (tc == fc && tr == fr) {
        // A step inside the cell: push the token back out of the margin it
        // had already entered before this step. Only the first case applies.
        const double dy = static_cast<double>(from.y) - fr;
        const double dx = static_cast<double>(from.x) - fc;
        if (leaving.north != 0 && dy < wallMargin)
            result.y = static_cast<float>(fr + wallMargin);
        else if (leaving.south != 0 && dy > 1 - wallMargin)
            result.y = static_cast<float>((fr + 1) - wallMargin);
        else if (leaving.west != 0 && dx < wallMargin)
            result.x = static_cast<float>(fc + wallMargin);
        else if (leaving.east != 0 && dx > 1 - wallMargin)
            result.x = static_cast<float>((fc + 1) - wallMargin);
    } else {
        return from; // a diagonal neighbour, or two or more cells away
    }
    return result;
}
