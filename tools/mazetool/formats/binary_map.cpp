// Reading and writing the binary map, a byte per cell, column by column
// from the bottom-left corner.
#include "tools/mazetool/formats/binary_map.h"

#include "maze/grid.h"
#include "maze/grid_size.h"

#include <string>

namespace {

// Indexed by Side, so the entries must stay in that enum's order. The reader and the writer share
// the table, and so agree on which bit is which wall.
constexpr unsigned char wallBit[4] = { 0x01, 0x02, 0x04, 0x08 }; // north, east, south, west
constexpr unsigned char wallBits = 0x0F;

// Needs a length already known to be one of the two map sizes: anything but smallMapBytes comes
// out as 32.
int mapSide(std::size_t bytes)
{
    return bytes == smallMapBytes ? 16 : 32;
}

std::string sizeRule()
{
    return "a binary map has " + std::to_string(smallMapBytes) + " bytes (16 x 16) or " + std::to_string(largeMapBytes)
        + " (32 x 32)";
}

} // namespace

std::size_t mapByteOf(int side, int row, int col)
{
    // Rows count from the top but a map's columns start at the bottom, hence side - 1 - row. With
    // side 16, cell (15, 0) is byte 0, (14, 0) is byte 1, (15, 1) is byte 16 and (0, 15) is byte
    // 255.
    return static_cast<std::size_t>(col) * static_cast<std::size_t>(side) + static_cast<std::size_t>(side - 1 - row);
}

BinaryMapReading readBinaryMap(std::string_view bytes, Maze& maze)
{
    BinaryMapReading reading;
    // Emptied before any check, so that every error return leaves an empty maze and not the
    // caller's earlier grid.
    maze.setSize(0, 0);
    const auto size = static_cast<std::int64_t>(bytes.size());
    if (bytes.size() != smallMapBytes && bytes.size() != largeMapBytes) {
        // Each error points at the offset where the size goes wrong: the end of a short map, the
        // first byte past a large one, and byte 256 for a length in between, such as 300.
        if (bytes.size() < smallMapBytes)
            reading.error = { 0, 0, "the map ends after " + std::to_string(size) + " bytes; " + sizeRule(), size };
        else if (bytes.size() > largeMapBytes)
            reading.error = { 0, 0, "the map goes on past " + std::to_string(largeMapBytes) + " bytes; " + sizeRule(),
                static_cast<std::int64_t>(largeMapBytes) };
        else
            reading.error = { 0, 0, "the map has " + std::to_string(size) + " bytes; " + sizeRule(),
                static_cast<std::int64_t>(smallMapBytes) };
        return reading;
    }
    const int side = mapSide(bytes.size());
    if (!maze.setSize(side, side)) {
        reading.error = { 0, 0, noMemoryText(side, side), 0 };
        reading.noMemory = true;
        return reading;
    }
    const Grid grid(maze);
    Cell* block = cellBlock(maze);
    std::size_t flagged = 0;
    std::size_t firstFlagged = 0;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        // The count goes up only when a high bit is set, so flagged counts every such byte while
        // firstFlagged keeps the place of the first.
        if ((byte & ~wallBits) != 0 && flagged++ == 0)
            firstFlagged = at;
        // The inverse of mapByteOf: with side 16, byte 17 is column 1 and row 15 - 1 = 14.
        const int col = static_cast<int>(at) / side;
        const int row = side - 1 - static_cast<int>(at) % side;
        Cell& cell = block[grid.index(row, col)];
        // Sets only this cell's own copy of each wall. The neighbour's copy comes from the
        // neighbour's byte, so a disagreement in the map survives reading.
        for (Side s : allSides)
            wallOf(cell, s) = (byte & wallBit[s]) != 0 ? 1 : 0;
    }
    if (flagged > 0)
        reading.notes.push_back({ 0, 0,
            "note: the high four bits of " + std::to_string(flagged) + (flagged == 1 ? " byte are" : " bytes are")
                + " set; they hold no walls and are dropped",
            static_cast<std::int64_t>(firstFlagged) });
    reading.good = true;
    return reading;
}

bool fitsBinaryMap(const Maze& maze)
{
    return maze.rows == maze.cols && (maze.rows == 16 || maze.rows == 32);
}

void writeBinaryMap(const Maze& maze, Output& out)
{
    // One side length stands for both, which holds only for a maze that fitsBinaryMap accepts;
    // nothing is checked here.
    const int side = maze.rows;
    const Grid grid(maze);
    const Cell* block = cellBlock(maze);
    std::string bytes(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), '\0');
    for (int row = 0; row < side; ++row) {
        for (int col = 0; col < side; ++col) {
            const Cell& cell = block[grid.index(row, col)];
            unsigned char byte = 0;
            for (Side s : allSides) {
                if (wallOf(cell, s) != 0)
                    byte |= wallBit[s];
            }
            bytes[mapByteOf(side, row, col)] = static_cast<char>(byte);
        }
    }
    out.write(bytes);
}
