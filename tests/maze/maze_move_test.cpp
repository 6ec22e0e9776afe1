// Where Maze::move puts a token: one table of steps over a one-row,
// two-column maze and a few variants of it. Every step proposes a spin
// angle (z) different from the one it starts with, so each row also shows
// whose z comes back: the proposal's when the step is taken, the start's
// when it is refused.
#include "maze/maze.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

namespace {

// The grids the steps run on. `pair` is one row of two cells: the left cell
// closed on the west, north and south, the right one on the north, east and
// south, the side between them open in both cells.
enum class Grid {
    pair,
    leftEastClosed, // the left cell's copy of the shared side closed, the right cell's open
    leftOpen, // the left cell has no walls at all, so a token can leave the grid there
    empty, // 0 x 0, as after a file that could not be read
};

void build(Maze& m, Grid grid)
{
    if (grid == Grid::empty)
        return;
    ASSERT_TRUE(m.setSize(1, 2));
    Cell& left = m.cells[0][0];
    Cell& right = m.cells[0][1];
    left.west = left.north = left.south = 1;
    right.north = right.east = right.south = 1;
    if (grid == Grid::leftEastClosed)
        left.east = 1;
    if (grid == Grid::leftOpen)
        left = Cell {};
}

constexpr float zFrom = 0.5F;
constexpr float zTo = 2.0F;
const float nan = std::numeric_limits<float>::quiet_NaN();
const float inf = std::numeric_limits<float>::infinity();
const float floatMax = std::numeric_limits<float>::max();

float below(float v)
{
    return std::nextafter(v, -inf);
}
float above(float v)
{
    return std::nextafter(v, inf);
}

struct Step {
    const char* what;
    Grid grid;
    Vec3 from;
    Vec3 to;
    Vec3 expected;
};

Vec3 from(float x, float y)
{
    return Vec3(x, y, zFrom);
}
Vec3 to(float x, float y)
{
    return Vec3(x, y, zTo);
}

std::string text(const Vec3& v)
{
    std::ostringstream out;
    out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
    return out.str();
}

bool same(float a, float b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

TEST(MazeMove, ResolvesEveryStepOfTheTable)
{
    const Step steps[] = {
        // The one-row, two-column maze's own examples.
        { "same cell, offsets of 0.5 set nothing off", Grid::pair, from(0.5F, 0.5F), to(0.9F, 0.5F), to(0.9F, 0.5F) },
        { "right through the open shared side", Grid::pair, from(0.9F, 0.5F), to(1.2F, 0.5F), to(1.2F, 0.5F) },
        { "down into the right cell's south wall", Grid::pair, from(1.5F, 0.5F), to(1.5F, 1.1F), to(1.5F, 0.75F) },
        { "up into the right cell's north wall", Grid::pair, from(1.5F, 0.5F), to(1.5F, -0.1F), to(1.5F, 0.25F) },
        { "diagonal neighbour refused", Grid::pair, from(0.5F, 0.5F), to(1.5F, 1.5F), from(0.5F, 0.5F) },
        { "two cells to the right refused", Grid::pair, from(0.5F, 0.5F), to(2.5F, 0.5F), from(0.5F, 0.5F) },
        { "same cell, start 0.2 below the north wall", Grid::pair, from(1.5F, 0.2F), to(1.6F, 0.3F), to(1.6F, 0.25F) },
        { "same cell, start exactly 0.25 below north", Grid::pair, from(1.5F, 0.25F), to(1.5F, 0.05F),
            to(1.5F, 0.05F) },
        { "same cell, the step after that", Grid::pair, from(1.5F, 0.05F), to(1.5F, 0.04F), to(1.5F, 0.25F) },
        { "corner of north and east: north only", Grid::pair, from(1.9F, 0.1F), to(1.95F, 0.15F), to(1.95F, 0.25F) },
        { "shared side closed in the left cell only: from the left", Grid::leftEastClosed, from(0.7F, 0.5F),
            to(1.1F, 0.5F), to(0.75F, 0.5F) },
        { "shared side closed in the left cell only: from the right", Grid::leftEastClosed, from(1.2F, 0.5F),
            to(0.9F, 0.5F), to(0.9F, 0.5F) },

        // Each side, with its wall and without.
        { "up, north set", Grid::pair, from(0.5F, 0.5F), to(0.5F, -0.1F), to(0.5F, 0.25F) },
        { "up, north clear: leaves the grid", Grid::leftOpen, from(0.5F, 0.5F), to(0.5F, -0.1F), to(0.5F, -0.1F) },
        { "right, east set", Grid::pair, from(1.5F, 0.5F), to(2.1F, 0.5F), to(1.75F, 0.5F) },
        { "down, south set", Grid::pair, from(0.5F, 0.5F), to(0.5F, 1.1F), to(0.5F, 0.75F) },
        { "down, south clear: leaves the grid", Grid::leftOpen, from(0.5F, 0.5F), to(0.5F, 1.1F), to(0.5F, 1.1F) },
        { "left, west set", Grid::pair, from(0.5F, 0.5F), to(-0.1F, 0.5F), to(0.25F, 0.5F) },
        { "left, west clear", Grid::pair, from(1.2F, 0.5F), to(0.9F, 0.5F), to(0.9F, 0.5F) },
        { "left, west clear: leaves the grid", Grid::leftOpen, from(0.5F, 0.5F), to(-0.1F, 0.5F), to(-0.1F, 0.5F) },
        { "through an open side nothing else is tested", Grid::pair, from(0.9F, 0.1F), to(1.1F, 0.1F), to(1.1F, 0.1F) },

        // Inside one cell: each wall's margin, judged from where the step starts.
        { "same cell, south margin", Grid::pair, from(1.5F, 0.8F), to(1.4F, 0.85F), to(1.4F, 0.75F) },
        { "same cell, west margin", Grid::pair, from(0.2F, 0.5F), to(0.1F, 0.6F), to(0.25F, 0.6F) },
        { "same cell, east margin", Grid::pair, from(1.8F, 0.5F), to(1.85F, 0.4F), to(1.75F, 0.4F) },
        { "same cell, east margin with east clear", Grid::pair, from(0.9F, 0.5F), to(0.95F, 0.5F), to(0.95F, 0.5F) },
        { "same cell, no walls", Grid::leftOpen, from(0.1F, 0.1F), to(0.05F, 0.95F), to(0.05F, 0.95F) },
        { "same cell, set back even when moving away", Grid::pair, from(1.5F, 0.05F), to(1.5F, 0.4F), to(1.5F, 0.25F) },
        { "same cell, a step may end on the wall", Grid::pair, from(1.5F, 0.5F), to(1.5F, 0.0F), to(1.5F, 0.0F) },
        { "corner of south and west: south only", Grid::pair, from(0.1F, 0.9F), to(0.15F, 0.95F), to(0.15F, 0.75F) },

        // The margins are strict: exactly 0.25 or 0.75 sets nothing off.
        { "north: just under 0.25", Grid::pair, from(1.5F, below(0.25F)), to(1.5F, 0.3F), to(1.5F, 0.25F) },
        { "south: exactly 0.75", Grid::pair, from(1.5F, 0.75F), to(1.5F, 0.8F), to(1.5F, 0.8F) },
        { "south: just over 0.75", Grid::pair, from(1.5F, above(0.75F)), to(1.5F, 0.8F), to(1.5F, 0.75F) },
        { "west: exactly 0.25", Grid::pair, from(0.25F, 0.5F), to(0.2F, 0.5F), to(0.2F, 0.5F) },
        { "west: just under 0.25", Grid::pair, from(below(0.25F), 0.5F), to(0.2F, 0.5F), to(0.25F, 0.5F) },
        { "east: exactly 0.75", Grid::pair, from(1.75F, 0.5F), to(1.8F, 0.5F), to(1.8F, 0.5F) },
        { "east: just over 0.75", Grid::pair, from(above(1.75F), 0.5F), to(1.8F, 0.5F), to(1.75F, 0.5F) },

        // More refusals: all of the start comes back, its z included.
        { "two cells up refused", Grid::pair, from(1.5F, 0.5F), to(1.5F, -1.5F), from(1.5F, 0.5F) },
        { "diagonal up and left refused", Grid::pair, from(1.1F, 0.1F), to(0.9F, -0.1F), from(1.1F, 0.1F) },

        // Outside the grid there are no walls.
        { "outside, near where a north wall would be", Grid::pair, from(0.5F, -0.9F), to(0.5F, -0.95F),
            to(0.5F, -0.95F) },
        { "back in across the top border", Grid::pair, from(0.5F, -0.1F), to(0.5F, 0.1F), to(0.5F, 0.1F) },
        { "back in across the right border", Grid::pair, from(2.5F, 0.5F), to(1.9F, 0.5F), to(1.9F, 0.5F) },
        { "outside, diagonal into the grid refused", Grid::pair, from(2.5F, -0.5F), to(1.5F, 0.5F), from(2.5F, -0.5F) },
        { "outside, two cells refused", Grid::pair, from(-0.5F, -0.5F), to(1.5F, -0.5F), from(-0.5F, -0.5F) },
        { "far outside", Grid::pair, from(-5000.5F, 7000.5F), to(-5000.4F, 7000.9F), to(-5000.4F, 7000.9F) },
        { "empty grid, from where its tokens stand", Grid::empty, from(-0.5F, -0.5F), to(0.3F, -0.5F),
            to(0.3F, -0.5F) },
        { "empty grid, inside cell (0, 0)", Grid::empty, from(0.1F, 0.1F), to(0.05F, 0.05F), to(0.05F, 0.05F) },
        { "empty grid, diagonal refused", Grid::empty, from(-0.5F, -0.5F), to(0.5F, 0.5F), from(-0.5F, -0.5F) },
        { "empty grid, two cells refused", Grid::empty, from(-0.5F, -0.5F), to(-0.5F, 1.5F), from(-0.5F, -0.5F) },

        // A coordinate that is not finite has no cell: the step is refused.
        { "to.x NaN", Grid::pair, from(0.5F, 0.5F), to(nan, 0.5F), from(0.5F, 0.5F) },
        { "to.x -inf", Grid::pair, from(0.5F, 0.5F), to(-inf, 0.5F), from(0.5F, 0.5F) },
        { "to.y +inf", Grid::pair, from(0.5F, 0.5F), to(0.5F, inf), from(0.5F, 0.5F) },
        { "from.x NaN", Grid::pair, from(nan, 0.5F), to(0.5F, 0.5F), from(nan, 0.5F) },
        { "from.y -inf", Grid::pair, from(0.5F, -inf), to(0.5F, 0.5F), from(0.5F, -inf) },
        // z is the spin angle, not a coordinate: it is carried, never looked at.
        { "non-finite z is carried", Grid::pair, from(0.5F, 0.5F), Vec3(0.6F, 0.5F, nan), Vec3(0.6F, 0.5F, nan) },

        // Huge coordinates are cells outside the grid, however far.
        { "beyond 32 bits, same cell", Grid::pair, from(3e9F, 0.5F), to(3e9F, 0.6F), to(3e9F, 0.6F) },
        { "2^32 is not column 0", Grid::pair, from(4294967296.0F, 0.1F), to(4294967296.0F, 0.2F),
            to(4294967296.0F, 0.2F) },
        { "-2^32 is not column 0", Grid::pair, from(-4294967296.0F, 0.1F), to(-4294967296.0F, 0.2F),
            to(-4294967296.0F, 0.2F) },
        { "largest float, same cell", Grid::pair, from(floatMax, 0.5F), to(floatMax, 0.7F), to(floatMax, 0.7F) },
        { "from the grid to a huge x refused", Grid::pair, from(0.5F, 0.5F), to(3e38F, 0.5F), from(0.5F, 0.5F) },
        { "from a huge y into the grid refused", Grid::pair, from(0.5F, -3e38F), to(0.5F, 0.5F), from(0.5F, -3e38F) },
        { "two huge cells far apart refused", Grid::pair, from(1e20F, 0.5F), to(2e20F, 0.5F), from(1e20F, 0.5F) },
        { "two huge negative cells far apart refused", Grid::pair, from(-3e38F, 0.5F), to(-floatMax, 0.5F),
            from(-3e38F, 0.5F) },
    };

    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        Maze m;
        build(m, step.grid);
        const Vec3 result = m.move(step.from, step.to);
        EXPECT_TRUE(
            same(result.x, step.expected.x) && same(result.y, step.expected.y) && same(result.z, step.expected.z))
            << "from " << text(step.from) << " to " << text(step.to) << " gave " << text(result) << ", expected "
            << text(step.expected);
    }
}

} // namespace
