// The post-and-wall drawing as a row of the form table: told by its first
// character, a post; read within the bound its first line sets; written as
// the viewer draws the walls.
#include "maze/messages.h"
#include "tools/mazetool/formats/form.h"
#include "tools/mazetool/formats/posts_reader.h"
#include "tools/mazetool/formats/posts_writer.h"

#include <algorithm>

namespace {

Recognition recognise(const InputStart& start)
{
    if (start.bytes.empty())
        return start.ended ? Recognition::no : Recognition::undecided;
    return start.bytes[0] == 'o' || start.bytes[0] == '+' ? Recognition::yes : Recognition::no;
}

void readDrawing(FormReading& reading)
{
    Input& input = reading.input;
    // The limit grows as the first line shows the drawing's shape; until a
    // line end is seen only the first few characters decide it.
    std::string text;
    std::uint64_t limit = postsByteLimit("");
    bool lineEndSeen = false;
    bool cut = false;
    for (;;) {
        if (!lineEndSeen) {
            lineEndSeen = text.find('\n') != std::string::npos;
            limit = postsByteLimit(
                lineEndSeen ? std::string_view(text) : std::string_view(text).substr(0, maxCellWidth + 2));
            // A file's room at once (and one read more, which finds its
            // end), so the text is never copied to grow.
            if (lineEndSeen)
                text.reserve(static_cast<std::size_t>(std::min(input.sizeHint(), limit + 1)) + Input::bufferSize);
        }
        if (text.size() > limit) {
            cut = true;
            break;
        }
        const std::size_t want
            = static_cast<std::size_t>(std::min<std::uint64_t>(limit + 1 - text.size(), Input::bufferSize));
        const std::size_t old = text.size();
        text.resize(old + want);
        const std::size_t got = input.read(&text[old], want);
        text.resize(old + got);
        if (got == 0)
            break;
    }
    if (reading.readError())
        return;
    const long long cells = lineEndSeen ? cellsInPostsRow(std::string_view(text.data(), text.find('\n'))) : 0;
    if (cut && cells > 0) {
        // No drawing that starts so is this long; what the parser would say
        // of the text cut short would mislead.
        const auto lines = std::count(text.begin(), text.end(), '\n');
        reading.say(TextProblem { lines + 1, 1,
            "the drawing goes on past " + std::to_string(limit) + " bytes, more than any drawing whose first row is "
                + std::to_string(cells) + (cells == 1 ? " cell" : " cells") + " needs" });
        return;
    }
    Maze& maze = reading.maze;
    const PostsReading drawing = readPosts(text, maze);
    if (!drawing.good) {
        if (drawing.noMemory)
            reading.source.failure = describe(drawing.error, reading.source.name);
        else
            reading.say(drawing.error);
        return;
    }
    if (cut) {
        // Every cut text is refused above; this guards the limit's promise.
        maze.setSize(0, 0);
        reading.say("the drawing goes on past " + std::to_string(limit)
            + " bytes, more than a drawing of the largest grid needs");
        return;
    }
    for (const TextProblem& note : drawing.notes)
        reading.say(note, false);
    MazeSource& source = reading.source;
    source.cellWidth = drawing.cellWidth;
    source.goalMarked = drawing.goalMarked;
    source.goalLine = drawing.goalMark.line;
    source.goalColumn = drawing.goalMark.column;
    reading.settleStartAndGoal(
        drawing.startMarked, drawing.goalMarked, "no 'S' in the drawing", "no 'G' in the drawing");
}

// What a drawing cannot show of the maze: shared sides whose copies differ
// (it shows the copy the viewer draws) and a goal on the start.
void writeDrawing(const Maze& maze, const std::string& sourceName, Output& out, std::vector<std::string>& notes)
{
    const std::uint64_t disagreements = countDisagreements(maze);
    if (disagreements > 0) {
        const bool one = disagreements == 1;
        notes.push_back(sourceName + ": " + std::to_string(disagreements)
            + (one ? " shared side disagrees" : " shared sides disagree")
            + "; drawn as the viewer draws them (mazetool check " + sourceName + " lists " + (one ? "it" : "them")
            + ")");
    }
    if (maze.startRow == maze.goalRow && maze.startCol == maze.goalCol && inGrid(maze, maze.startRow, maze.startCol))
        notes.push_back(sourceName + ": the goal is the start cell; the drawing shows only its 'S'");
    writePosts(maze, out);
}

Places locate(const MazeSource& source, const Grid& grid, const std::vector<CellSide>& sides)
{
    Places places;
    for (const CellSide& side : sides) {
        const TextProblem at = postsPlaceOf(source.cellWidth, grid.rowOf(side.cell), grid.colOf(side.cell), side.side);
        places.sides.push_back({ at.line, at.column });
    }
    if (source.goalMarked)
        places.goal = { source.goalLine, source.goalColumn };
    return places;
}

} // namespace

const MazeForm postsForm = {
    "posts",
    "a drawing",
    "a drawing of posts and walls, 'o---o' or '+--+' and '|', cells 1 to 16 characters wide, 'S' and 'G' marks",
    recognise,
    1,
    readDrawing,
    nullptr,
    writeDrawing,
    locate,
};
