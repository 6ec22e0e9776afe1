// Fuzz target: Maze::move on small grids built from the input, with steps
// whose ends are arbitrary float bit patterns, points near the grid in
// 1/256 units (which hit the 0.25 and 0.75 boundaries exactly), or the
// previous answer (a drag). Every answer is checked against the movement
// rules.
//
// Input: rows byte, cols byte, one byte a cell (bits: east, north, west,
// south), then steps. A step is a mode byte, then `from` and `to` as the
// mode says: from = previous answer | near point (4 bytes) | raw floats
// (12 bytes); to = delta from `from` (2 bytes) | near point | raw floats.
#include "fuzz/step_rules.h"
#include "maze/maze.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

constexpr int maxSide = 6; // cells; enough for every kind of neighbourhood

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size)
        : data_(data)
        , size_(size)
    {
    }

    bool has(std::size_t n) const { return size_ - used_ >= n; }
    std::uint8_t byte() { return data_[used_++]; }

    float rawFloat()
    {
        float value = 0.0F;
        std::memcpy(&value, data_ + used_, sizeof value);
        used_ += sizeof value;
        return value;
    }

    // -128 to 127.996 maze units in steps of 1/256.
    float nearCoordinate()
    {
        const auto high = static_cast<std::int8_t>(byte());
        const std::uint8_t low = byte();
        return static_cast<float>(high) + static_cast<float>(low) / 256.0F;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t used_ = 0;
};

enum class End { previous, near, raw };

// Reads one end of a step; false when the input has run out.
bool readEnd(Input& in, End kind, Vec3& point)
{
    switch (kind) {
    case End::previous:
        return true;
    case End::near:
        if (!in.has(4))
            return false;
        point.x = in.nearCoordinate();
        point.y = in.nearCoordinate();
        return true;
    case End::raw:
        if (!in.has(12))
            return false;
        point.x = in.rawFloat();
        point.y = in.rawFloat();
        point.z = in.rawFloat();
        return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input in(data, size);
    if (!in.has(2))
        return 0;
    const int rows = 1 + in.byte() % maxSide;
    const int cols = 1 + in.byte() % maxSide;
    if (!in.has(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols)))
        return 0;
    Maze maze;
    if (!maze.setSize(rows, cols))
        return 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const std::uint8_t walls = in.byte();
            maze.cells[r][c]
                = Cell { static_cast<unsigned char>(walls & 1U), static_cast<unsigned char>((walls >> 1U) & 1U),
                      static_cast<unsigned char>((walls >> 2U) & 1U), static_cast<unsigned char>((walls >> 3U) & 1U) };
        }
    }

    Vec3 position(0.5F, 0.5F, 0.0F); // a drag starts in the middle of the top-left cell
    while (in.has(1)) {
        const std::uint8_t mode = in.byte();
        Vec3 from = position;
        if (!readEnd(in, static_cast<End>(mode % 3), from))
            break;
        Vec3 to = from;
        const int toKind = (mode / 3) % 3;
        if (toKind == 0) {
            // A drag's proposal: `from` plus up to 4 units each way in 1/32 steps.
            if (!in.has(2))
                break;
            to.x = static_cast<float>(from.x + static_cast<std::int8_t>(in.byte()) / 32.0);
            to.y = static_cast<float>(from.y + static_cast<std::int8_t>(in.byte()) / 32.0);
        } else if (!readEnd(in, toKind == 1 ? End::near : End::raw, to)) {
            break;
        }
        position = maze.move(from, to);
        checkStep(maze, from, to, position);
    }
    return 0;
}
