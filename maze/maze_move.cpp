// Resolving one drag step against the walls. Only the walls of the cell
// being left are consulted; a step may end in that cell or in one of its
// four side neighbours, never further.
#include "maze/maze.h"

#include <cmath>

namespace {

constexpr double wallMargin = 0.25; // maze units: a token keeps a quarter cell from a wall

// Cell indices are kept within this bound so that neighbour arithmetic on
// them cannot overflow; any index this large is far outside every grid.
constexpr double indexLimit = 1e15;

long long cellIndex(float coordinate)
{
    const double index = std::floor(static_cast<double>(coordinate));
    return static_cast<long long>(std::fmax(-indexLimit, std::fmin(indexLimit, index)));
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

    const long long fr = cellIndex(from.y);
    const long long fc = cellIndex(from.x);
    const long long tr = cellIndex(to.y);
    const long long tc = cellIndex(to.x);
    // Outside the grid there are no walls: a token that got out moves freely
    // and can come back in.
    const Cell* found = cellAt(fr, fc);
    const Cell leaving = found != nullptr ? *found : Cell { 0, 0, 0, 0 };
    const auto top = static_cast<double>(fr);
    const auto left = static_cast<double>(fc);

    Vec3 result = to;
    if (tc == fc && tr == fr - 1) {
        if (leaving.north != 0)
            result.y = static_cast<float>(top + wallMargin);
    } else if (tc == fc + 1 && tr == fr) {
        if (leaving.east != 0)
            result.x = static_cast<float>((left + 1) - wallMargin);
    } else if (tc == fc && tr == fr + 1) {
        if (leaving.south != 0)
            result.y = static_cast<float>((top + 1) - wallMargin);
    } else if (tc == fc - 1 && tr == fr) {
        if (leaving.west != 0)
            result.x = static_cast<float>(left + wallMargin);
    } else if (tc == fc && tr == fr) {
        // A step inside the cell: push the token back out of the margin it
        // had already entered before this step. Only the first case applies.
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
    } else {
        return from; // a diagonal neighbour, or two or more cells away
    }
    return result;
}
