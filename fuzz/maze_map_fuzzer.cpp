// Fuzz target: any bytes as a binary contest map, and what the tool makes
// of them. Bytes of a map's length are read into a 16 x 16 or 32 x 32 grid
// that, written as a map again, gives the same bytes with the high four
// bits cleared (told by a note when any were set), and that comes back the
// same through a maze file and the viewer's loader. Any other length is
// refused with its byte place. Telling the form from the bytes calls
// nothing of another length a map, and leaves an input of a map's length to
// another form only when it is text.
#include "fuzz/fuzz_check.h"
#include "maze/grid.h"
#include "tools/mazetool/formats/binary_map.h"
#include "tools/mazetool/formats/form.h"
#include "tools/mazetool/formats/maze_writer.h"
#include "tools/mazetool/io/output.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // Told as a regular file of that size would be, and as a pipe would.
    for (const std::int64_t known : { static_cast<std::int64_t>(size), std::int64_t { -1 } }) {
        const MazeForm* told = recogniseForm({ bytes, true, known });
        if (told == &binaryMapForm)
            FUZZ_REQUIRE(size == smallMapBytes || size == largeMapBytes);
        else if (size == smallMapBytes || size == largeMapBytes)
            FUZZ_REQUIRE(isText(bytes));
    }

    Maze maze;
    const BinaryMapReading reading = readBinaryMap(bytes, maze);
    if (size != smallMapBytes && size != largeMapBytes) {
        FUZZ_REQUIRE(!reading.good && maze.rows == 0);
        FUZZ_REQUIRE(reading.error.byte >= 0 && reading.error.byte <= static_cast<std::int64_t>(largeMapBytes));
        FUZZ_REQUIRE(!reading.error.message.empty());
        return 0;
    }
    FUZZ_REQUIRE(reading.good && fitsBinaryMap(maze));
    FUZZ_REQUIRE(static_cast<std::size_t>(maze.rows) * static_cast<std::size_t>(maze.cols) == size);

    std::string written;
    Output out;
    out.openText(written);
    writeBinaryMap(maze, out);
    bool flagged = false;
    FUZZ_REQUIRE(written.size() == size);
    for (std::size_t i = 0; i < size; ++i) {
        flagged = flagged || (data[i] & 0xF0) != 0;
        FUZZ_REQUIRE(static_cast<unsigned char>(written[i]) == (data[i] & 0x0F));
    }
    FUZZ_REQUIRE(reading.notes.size() == (flagged ? 1U : 0U));

    // Through a maze file and the viewer's loader: the same cells.
    maze.startRow = maze.rows;
    maze.startCol = 1;
    maze.goalRow = maze.goalCol = (maze.rows + 1) / 2;
    std::string text;
    Output file;
    file.openText(text);
    writeMazeFile(maze, file);
    std::stringbuf source(text);
    Maze loaded;
    FUZZ_REQUIRE(loaded.loadFrom(source).empty());
    std::string again;
    Output map;
    map.openText(again);
    writeBinaryMap(loaded, map);
    FUZZ_REQUIRE(again == written);
    return 0;
}
