// Fuzz target: any bytes through the readers of the drawings in any
// characters (posts, blocks, box) and of the num file, and back through each
// form's own writer. Whatever the bytes, nothing crashes; a refusal has a
// place and one line. What a reader accepts is a grid within the limits:
// written again by every form of the table that the same reader reads, it
// is told as a drawing from its bytes, and read again it is the same maze (a drawing's copies always agree, so each
// side comes back as drawn; a num file keeps both copies, and they come back
// as they were). The num reader gives the same answer whatever pieces the
// bytes come in.
#include "fuzz/fuzz_check.h"
#include "fuzz/read_maze_checks.h"
#include "maze/grid.h"
#include "tools/mazetool/formats/drawing_form.h"
#include "tools/mazetool/formats/form.h"
#include "tools/mazetool/formats/num_reader.h"
#include "tools/mazetool/formats/posts_reader.h"
#include "tools/mazetool/io/output.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

void checkRefusal(const TextProblem& error, const Maze& maze)
{
    FUZZ_REQUIRE(maze.rows == 0 && maze.cols == 0);
    FUZZ_REQUIRE(error.line >= 1 && error.column >= 1 && !error.message.empty());
    FUZZ_REQUIRE(error.message.find('\n') == std::string::npos);
}

std::string written(const MazeForm& form, const Maze& maze)
{
    std::string text;
    Output out;
    out.openText(text);
    std::vector<std::string> notes;
    form.write(maze, WriteRequest { "fuzz", "fuzz", "", "" }, out, notes);
    return text;
}

void checkDrawing(std::string_view text)
{
    Maze maze;
    const PostsReading reading = readPosts(text, maze);
    if (!reading.good) {
        checkRefusal(reading.error, maze);
        return;
    }
    checkReadGrid(maze, true);
    FUZZ_REQUIRE(reading.cellWidth >= 1 && reading.cellWidth <= maxCellWidth);
    FUZZ_REQUIRE(!reading.startMarked || inGrid(maze, maze.startRow, maze.startCol));
    FUZZ_REQUIRE(!reading.goalMarked || inGrid(maze, maze.goalRow, maze.goalCol));
    // A goal on the start is drawn as the 'S' alone; it comes back unmarked.
    const bool goalHidden = reading.goalMarked && maze.goalRow == maze.startRow && maze.goalCol == maze.startCol;
    for (const MazeForm* form : mazeForms()) {
        if (form->write == nullptr || form->read != readDrawing)
            continue;
        const std::string again = written(*form, maze);
        // What a drawing form writes, the table tells as a drawing again,
        // unless it holds nothing but spaces and marks (a box drawing of no
        // wall at all).
        const MazeForm* told = recogniseForm({ again, true, static_cast<std::int64_t>(again.size()) });
        if (again.find_first_not_of(" \r\nSG.") != std::string::npos)
            FUZZ_REQUIRE(told != nullptr && told->read == readDrawing);
        Maze back;
        const PostsReading reread = readPosts(again, back);
        FUZZ_REQUIRE(reread.good);
        if (goalHidden) {
            FUZZ_REQUIRE(!reread.goalMarked);
            back.goalRow = maze.goalRow;
            back.goalCol = maze.goalCol;
        }
        FUZZ_REQUIRE(sameMaze(maze, back));
    }
}

NumReading readNum(std::string_view text, std::size_t piece, Maze& maze)
{
    NumReader reader;
    for (std::size_t at = 0; at < text.size(); at += piece) {
        if (!reader.feed(text.substr(at, piece)))
            break;
    }
    return reader.finish(maze);
}

void checkNum(std::string_view text, std::size_t piece)
{
    Maze maze;
    const NumReading reading = readNum(text, text.size() + 1, maze);
    Maze inPieces;
    const NumReading pieces = readNum(text, piece, inPieces);
    FUZZ_REQUIRE(pieces.good == reading.good && pieces.error.line == reading.error.line
        && pieces.error.column == reading.error.column && pieces.error.message == reading.error.message);
    if (!reading.good) {
        checkRefusal(reading.error, maze);
        return;
    }
    checkReadGrid(maze, false);
    FUZZ_REQUIRE(sameMaze(maze, inPieces));
    const MazeForm* num = formByExtension("fuzz.num");
    FUZZ_REQUIRE(num != nullptr && num->write != nullptr);
    Maze back;
    FUZZ_REQUIRE(readNum(written(*num, maze), Input::bufferSize, back).good);
    FUZZ_REQUIRE(sameMaze(maze, back));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkDrawing(text);
    checkNum(text, size == 0 ? 1 : 1 + data[0] % 7);
    return 0;
}
