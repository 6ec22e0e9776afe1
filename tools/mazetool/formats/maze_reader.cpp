// Telling the form, reading each form within its bound, and settling the
// start and the goal where the input has none.
#include "tools/mazetool/formats/maze_reader.h"

#include "maze/grid.h"
#include "maze/messages.h"
#include "tools/mazetool/formats/binary_map.h"
#include "tools/mazetool/formats/posts_reader.h"
#include "tools/mazetool/io/input.h"

#include <algorithm>
#include <cstring>

namespace {

bool isPrintable(unsigned char c)
{
    return c >= 0x20 && c < 0x7F;
}

// Why the centre cell ((rows + 1) / 2, (cols + 1) / 2) is the goal.
std::string centreText(int rows, int cols)
{
    if (rows % 2 == 0 && cols % 2 == 0)
        return "the north-west one of the four centre cells";
    if (rows % 2 == 0)
        return "the northern one of the two centre cells";
    if (cols % 2 == 0)
        return "the western one of the two centre cells";
    return "the centre cell";
}

class Reading {
public:
    Reading(const ReadRequest& request, Maze& maze, MazeSource& source)
        : request_(request)
        , maze_(maze)
        , source_(source)
    {
    }

    void run(const std::string& path);

private:
    void say(const std::string& message, bool warning = true)
    {
        source_.messages.push_back({ source_.name + ": " + message, warning });
    }
    void say(const TextProblem& problem, bool warning = true)
    {
        source_.messages.push_back({ describe(problem, source_.name), warning });
    }
    void readMazeFile();
    void readDrawing();
    void readBinaryMap();
    bool readError();
    void settleStartAndGoal(bool startKnown, bool goalKnown, const char* missingStart, const char* missingGoal);
    void applyChoices();

    const ReadRequest& request_;
    Maze& maze_;
    Input input_;
    MazeSource& source_;
};

bool Reading::readError()
{
    if (input_.error() == 0)
        return false;
    source_.failure = "cannot read '" + source_.name + "': " + std::strerror(input_.error());
    maze_.setSize(0, 0);
    return true;
}

void Reading::readMazeFile()
{
    // The loader keeps to its own input limit, and says when it met it.
    if (request_.keepBytes)
        input_.keepForReplay(source_.bytes);
    source_.loadProblems = maze_.loadFrom(input_);
    for (const LoadProblem& problem : source_.loadProblems)
        source_.messages.push_back({ describe(problem, source_.name), true });
}

void Reading::readDrawing()
{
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
                text.reserve(static_cast<std::size_t>(std::min(input_.sizeHint(), limit + 1)) + Input::bufferSize);
        }
        if (text.size() > limit) {
            cut = true;
            break;
        }
        const std::size_t want
            = static_cast<std::size_t>(std::min<std::uint64_t>(limit + 1 - text.size(), Input::bufferSize));
        const std::size_t old = text.size();
        text.resize(old + want);
        const std::size_t got = input_.read(&text[old], want);
        text.resize(old + got);
        if (got == 0)
            break;
    }
    if (readError())
        return;
    const long long cells = lineEndSeen ? cellsInPostsRow(std::string_view(text.data(), text.find('\n'))) : 0;
    if (cut && cells > 0) {
        // No drawing that starts so is this long; what the parser would say
        // of the text cut short would mislead.
        const auto lines = std::count(text.begin(), text.end(), '\n');
        say(TextProblem { lines + 1, 1,
            "the drawing goes on past " + std::to_string(limit) + " bytes, more than any drawing whose first row is "
                + std::to_string(cells) + (cells == 1 ? " cell" : " cells") + " needs" });
        return;
    }
    const PostsReading reading = readPosts(text, maze_);
    if (!reading.good) {
        say(reading.error);
        return;
    }
    if (cut) {
        // Every cut text is refused above; this guards the limit's promise.
        maze_.setSize(0, 0);
        say("the drawing goes on past " + std::to_string(limit)
            + " bytes, more than a drawing of the largest grid needs");
        return;
    }
    for (const TextProblem& note : reading.notes)
        say(note, false);
    source_.cellWidth = reading.cellWidth;
    source_.goalMarked = reading.goalMarked;
    source_.goalLine = reading.goalMark.line;
    source_.goalColumn = reading.goalMark.column;
    settleStartAndGoal(reading.startMarked, reading.goalMarked, "no 'S' in the drawing", "no 'G' in the drawing");
}

void Reading::readBinaryMap()
{
    std::string bytes(largeMapBytes + 1, '\0');
    std::size_t size = 0;
    while (size < bytes.size()) {
        const std::size_t got = input_.read(&bytes[size], bytes.size() - size);
        if (got == 0)
            break;
        size += got;
    }
    if (readError())
        return;
    bytes.resize(size);
    const BinaryMapReading reading = ::readBinaryMap(bytes, maze_);
    if (!reading.good) {
        say(reading.error);
        return;
    }
    for (const TextProblem& note : reading.notes)
        say(note, false);
    settleStartAndGoal(false, false, "a binary map marks no start", "a binary map marks no goal");
}

void Reading::settleStartAndGoal(bool startKnown, bool goalKnown, const char* missingStart, const char* missingGoal)
{
    if (!startKnown) {
        maze_.startRow = maze_.rows;
        maze_.startCol = 1;
        if (request_.start.row == 0)
            say(std::string("note: ") + missingStart + "; the start is the bottom-left cell "
                    + cellName(maze_.startRow, maze_.startCol),
                false);
    }
    if (!goalKnown) {
        maze_.goalRow = (maze_.rows + 1) / 2;
        maze_.goalCol = (maze_.cols + 1) / 2;
        if (request_.goal.row == 0)
            say(std::string("note: ") + missingGoal + "; the goal is " + cellName(maze_.goalRow, maze_.goalCol) + ", "
                    + centreText(maze_.rows, maze_.cols),
                false);
    }
}

void Reading::applyChoices()
{
    struct Choice {
        const CellChoice& cell;
        const char* option;
        const char* which;
        int& row;
        int& col;
    };
    const Choice choices[] = {
        { request_.start, "--start", "start", maze_.startRow, maze_.startCol },
        { request_.goal, "--goal", "goal", maze_.goalRow, maze_.goalCol },
    };
    for (const Choice& choice : choices) {
        if (choice.cell.row == 0)
            continue;
        if (!inGrid(maze_, choice.cell.row, choice.cell.col)) {
            say(std::string(choice.option) + " " + cellName(choice.cell.row, choice.cell.col) + " is outside the "
                + sizeName(maze_.rows, maze_.cols) + " grid");
            maze_.setSize(0, 0);
            return;
        }
        std::string note = std::string("note: the ") + choice.which + " is "
            + cellName(choice.cell.row, choice.cell.col) + ", from " + choice.option;
        if (choice.row != choice.cell.row || choice.col != choice.cell.col)
            note += ", in place of " + cellName(choice.row, choice.col);
        choice.row = static_cast<int>(choice.cell.row);
        choice.col = static_cast<int>(choice.cell.col);
        say(note, false);
    }
}

void Reading::run(const std::string& path)
{
    maze_.setSize(0, 0);
    maze_.startRow = maze_.startCol = maze_.goalRow = maze_.goalCol = 0;
    std::string problem;
    if (!input_.open(path, problem)) {
        source_.name = path;
        source_.failure = problem;
        return;
    }
    source_.name = input_.name();
    source_.form = request_.form;
    if (!request_.formGiven) {
        // A first character that is printable settles it; only a map needs
        // its length known, so a pipe is not waited on for more.
        const std::string_view first = input_.peek(1);
        const bool settled = !first.empty() && isPrintable(static_cast<unsigned char>(first[0]));
        source_.form = sniffMazeForm(std::string(settled ? first : input_.peek(largeMapBytes + 1)));
    }
    if (readError())
        return;
    switch (source_.form) {
    case MazeForm::mazeFile:
        readMazeFile();
        break;
    case MazeForm::posts:
        readDrawing();
        break;
    case MazeForm::binaryMap:
        readBinaryMap();
        break;
    }
    if (maze_.rows > 0)
        applyChoices();
}

} // namespace

bool parseMazeForm(const std::string& name, MazeForm& form)
{
    for (MazeForm each : { MazeForm::mazeFile, MazeForm::posts, MazeForm::binaryMap }) {
        if (name == mazeFormName(each)) {
            form = each;
            return true;
        }
    }
    return false;
}

const char* mazeFormName(MazeForm form)
{
    switch (form) {
    case MazeForm::posts:
        return "posts";
    case MazeForm::binaryMap:
        return "maz";
    default:
        return "maze";
    }
}

MazeForm sniffMazeForm(const std::string& start)
{
    if (start.empty())
        return MazeForm::mazeFile;
    if (start[0] == 'o' || start[0] == '+')
        return MazeForm::posts;
    const bool mapSize = start.size() == smallMapBytes || start.size() == largeMapBytes;
    const bool printable
        = std::any_of(start.begin(), start.end(), [](char c) { return isPrintable(static_cast<unsigned char>(c)); });
    return mapSize && !printable ? MazeForm::binaryMap : MazeForm::mazeFile;
}

void readMaze(const std::string& path, const ReadRequest& request, Maze& maze, MazeSource& source)
{
    source = MazeSource();
    Reading reading(request, maze, source);
    reading.run(path);
}
