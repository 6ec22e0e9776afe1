// Fuzz target: any bytes as a post-and-wall drawing. A drawing is either
// refused with one line that has its place, leaving no grid, or read into a
// grid within the limits whose two copies of every side agree, with the
// start and goal inside it or left for the defaults. No accepted text is
// longer than postsByteLimit says a drawing can be. Drawn again with 'o'
// posts and three-character cells and read back, it gives the same maze.
#include "fuzz/fuzz_check.h"
#include "fuzz/read_maze_checks.h"
#include "maze/grid.h"
#include "tools/mazetool/formats/posts_reader.h"
#include "tools/mazetool/formats/posts_writer.h"
#include "tools/mazetool/io/output.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

void checkRefusal(const PostsReading& reading, const Maze& maze)
{
    FUZZ_REQUIRE(maze.rows == 0 && maze.cols == 0);
    FUZZ_REQUIRE(reading.error.line >= 1 && reading.error.column >= 1);
    FUZZ_REQUIRE(!reading.error.message.empty());
    // Control bytes it quotes are escaped where messages are printed.
    FUZZ_REQUIRE(reading.error.message.find('\n') == std::string::npos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Maze maze;
    const PostsReading reading = readPosts(text, maze);
    if (!reading.good) {
        checkRefusal(reading, maze);
        return 0;
    }
    checkReadGrid(maze, true);
    FUZZ_REQUIRE(reading.cellWidth >= 1 && reading.cellWidth <= maxCellWidth);
    FUZZ_REQUIRE(text.size() <= postsByteLimit(text));
    FUZZ_REQUIRE(reading.startMarked == (maze.startRow != 0));
    FUZZ_REQUIRE(reading.goalMarked == (maze.goalRow != 0));
    if (reading.startMarked)
        FUZZ_REQUIRE(inGrid(maze, maze.startRow, maze.startCol));
    if (reading.goalMarked)
        FUZZ_REQUIRE(inGrid(maze, maze.goalRow, maze.goalCol));
    for (const TextProblem& note : reading.notes)
        FUZZ_REQUIRE(note.line >= 1 && note.message.find('\n') == std::string::npos);

    // A goal on the start is drawn as the 'S' alone, so it comes back
    // unmarked; everything else comes back as it was.
    std::string drawn;
    Output out;
    out.openText(drawn);
    writePosts(maze, out);
    Maze again;
    const PostsReading back = readPosts(drawn, again);
    FUZZ_REQUIRE(back.good && back.cellWidth == 3);
    if (reading.goalMarked && maze.goalRow == maze.startRow && maze.goalCol == maze.startCol) {
        FUZZ_REQUIRE(!back.goalMarked);
        again.goalRow = maze.goalRow;
        again.goalCol = maze.goalCol;
    }
    FUZZ_REQUIRE(sameMaze(maze, again));
    return 0;
}
