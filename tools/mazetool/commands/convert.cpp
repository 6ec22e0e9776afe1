// mazetool convert: a maze from any form the tool reads (a maze file, a
// post-and-wall drawing, a binary contest map) into any of them.
#include "maze/grid.h"
#include "maze/messages.h"
#include "tools/mazetool/analysis/survey.h"
#include "tools/mazetool/commands/commands.h"
#include "tools/mazetool/commands/loading.h"
#include "tools/mazetool/commands/messages.h"
#include "tools/mazetool/commands/numbers.h"
#include "tools/mazetool/formats/binary_map.h"
#include "tools/mazetool/formats/maze_writer.h"
#include "tools/mazetool/formats/posts_writer.h"

namespace {

// What a drawing cannot show of the maze.
void tellPostsLosses(const Maze& maze, const std::string& name)
{
    const std::uint64_t disagreements = countDisagreements(maze);
    if (disagreements > 0) {
        const bool one = disagreements == 1;
        printError(name + ": " + std::to_string(disagreements)
            + (one ? " shared side disagrees" : " shared sides disagree")
            + "; drawn as the viewer draws them (mazetool check " + name + " lists " + (one ? "it" : "them") + ")");
    }
    if (maze.startRow == maze.goalRow && maze.startCol == maze.goalCol && inGrid(maze, maze.startRow, maze.startCol))
        printError(name + ": the goal is the start cell; the drawing shows only its 'S'");
}

// A map keeps no start and no goal: a reader takes the contest's.
void tellMapLosses(const Maze& maze, const std::string& name)
{
    const int goal = (maze.rows + 1) / 2;
    if (maze.startRow == maze.rows && maze.startCol == 1 && maze.goalRow == goal && maze.goalCol == goal)
        return;
    printError(name + ": note: a binary map holds no start or goal; it is read with start " + cellName(maze.rows, 1)
        + " and goal " + cellName(goal, goal) + ", not " + cellName(maze.startRow, maze.startCol) + " and "
        + cellName(maze.goalRow, maze.goalCol));
}

bool isCellNumber(const std::string& word)
{
    long long number = 0;
    return parseInteger(word, 1, Maze::maxSide, number);
}

CellChoice readCell(const ParsedArguments& args, const char* option)
{
    CellChoice cell;
    if (args.has(option)) {
        // The words have passed isCellNumber.
        parseInteger(args.value(option, 0), 1, Maze::maxSide, cell.row);
        parseInteger(args.value(option, 1), 1, Maze::maxSide, cell.col);
    }
    return cell;
}

int runConvert(const ParsedArguments& args, Stage stage)
{
    if (stage == Stage::readOnly)
        return statusGood;
    ReadRequest request;
    request.formGiven = args.has("--from") && parseMazeForm(args.value("--from"), request.form);
    MazeForm target = MazeForm::mazeFile;
    parseMazeForm(args.value("--to", 0, "maze"), target);
    request.start = readCell(args, "--start");
    request.goal = readCell(args, "--goal");

    Maze maze;
    MazeSource source;
    if (!loadForCommand(args.operands[0], request, maze, source, Channel::errors))
        return statusFailure;
    if (target == MazeForm::binaryMap && !fitsBinaryMap(maze))
        return fileError(
            source.name + ": a binary map holds a 16 x 16 or 32 x 32 maze, not " + sizeName(maze.rows, maze.cols));

    Output out;
    if (!out.open(args.value("--output")))
        return fileError(out.problem());
    switch (target) {
    case MazeForm::mazeFile:
        writeMazeFile(maze, out);
        break;
    case MazeForm::posts:
        tellPostsLosses(maze, source.name);
        writePosts(maze, out);
        break;
    case MazeForm::binaryMap:
        tellMapLosses(maze, source.name);
        writeBinaryMap(maze, out);
        break;
    }
    if (!out.close())
        return fileError(out.problem());
    return statusGood;
}

} // namespace

const Subcommand& convertCommand()
{
    static const ValueRule form = { nullptr, nullptr, "maze posts maz" };
    static const ValueRule cell = { isCellNumber, "a row and a column counted from 1" };
    static const Subcommand command = {
        { "convert",
            "Reads a maze in any form (a maze file, a post-and-wall drawing, a binary contest "
            "map) and writes it in the form --to names.",
            { { "FILE", "the maze: a maze file, a drawing or a binary map; - for standard input", false, true } },
            {
                { "from", 0, "FORM", "read FILE as a maze file, a drawing or a binary map", "told from the content",
                    form },
                { "to", 0, "FORM", "write a maze file, a drawing or a binary map", "maze", form },
                { "start", 0, "R C", "take cell (R, C) as the start", "the input's, else the bottom-left cell", cell },
                { "goal", 0, "R C", "take cell (R, C) as the goal", "the input's, else the centre", cell },
                outputOption,
            } },
        runConvert
    };
    return command;
}
