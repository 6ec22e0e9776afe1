// Reading a subcommand's maze and telling the reader's messages.
#include "tools/mazetool/commands/loading.h"

#include "maze/messages.h"
#include "tools/mazetool/analysis/solving.h"
#include "tools/mazetool/io/output.h"
#include "tools/mazetool/support/word_list.h"

namespace {

std::string& currentUse()
{
    static std::string use;
    return use;
}

} // namespace

void setMemoryUse(const std::string& what)
{
    currentUse() = what;
}

const std::string& memoryUse()
{
    return currentUse();
}

std::string formList(const std::vector<const MazeForm*>& forms)
{
    std::vector<std::string> nouns;
    nouns.reserve(forms.size());
    for (const MazeForm* form : forms)
        nouns.emplace_back(form->noun);
    return wordList(nouns, " or ");
}

void chooseStartAndGoal(
    const std::optional<CellNumber>& start, const std::optional<GoalChoice>& goal, ReadRequest& request)
{
    if (start)
        request.start = { start->row, start->col };
    if (goal && goal->centre)
        request.goalInCentre = true;
    else if (goal)
        request.goal = { goal->cell.row, goal->cell.col };
}

std::string mazeOperandHelp()
{
    return "the maze: " + formList(readableForms()) + "; - for standard input";
}

namespace {

// The goal room's cell that the shortest way from the start reaches first
// becomes the goal: where one cell must stand for the room (a maze file,
// the way solve finds), it is that one.
void settleGoalRoom(Maze& maze, const MazeSource& source, Channel channel)
{
    const Room& room = source.goalRoom;
    bool reached = false;
    const Grid grid(maze);
    const CellIndex cell = nearestRoomCell(maze, room, reached);
    maze.goalRow = grid.rowOf(cell) + 1;
    maze.goalCol = grid.colOf(cell) + 1;
    std::string span = cellName(room.row + 1, room.col + 1);
    if (room.rows * room.cols > 1)
        span += " to " + cellName(room.row + room.rows, room.col + room.cols);
    const std::string goal = cellName(maze.goalRow, maze.goalCol);
    tell(channel,
        source.name + ": note: the goal is " + source.goalRoomName + ", " + span + "; "
            + (reached ? "its cell the shortest way from the start reaches first is " + goal
                       : "no way from the start reaches it, so its north-west cell " + goal + " stands for it"));
}

} // namespace

bool loadForCommand(
    const std::string& path, const ReadRequest& request, Maze& maze, MazeSource& source, Channel channel)
{
    setMemoryUse(isStandardStream(path) ? std::string("reading standard input") : "reading '" + path + "'");
    readMaze(path, request, maze, source);
    if (!source.failure.empty()) {
        printError(source.failure);
        return false;
    }
    for (const ReaderMessage& message : source.messages)
        tell(channel, message.text);
    if (maze.rows == 0)
        return false;
    if (source.hasGoalRoom)
        settleGoalRoom(maze, source, channel);
    setMemoryUse("the " + sizeName(maze.rows, maze.cols) + " maze of '" + source.name + "'");
    return true;
}
