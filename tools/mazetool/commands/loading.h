// Reading FILE for a subcommand, in whichever form it is, and telling what
// the reader has to say about it: on stderr, or in check's report.
#pragma once

#include "maze/maze.h"
#include "tools/mazetool/commands/messages.h"
#include "tools/mazetool/commands/option_rows.h"
#include "tools/mazetool/formats/maze_reader.h"

#include <optional>
#include <string>
#include <vector>

// Reads `path` ("-" for standard input) into `maze` and tells the reader's
// messages on `channel`, one a line. A file that cannot be read at all is
// an error on stderr. Returns false when there is no maze to work on.
bool loadForCommand(
    const std::string& path, const ReadRequest& request, Maze& maze, MazeSource& source, Channel channel);

// "a maze file, a drawing or a binary map": the forms' nouns, for --help.
std::string formList(const std::vector<const MazeForm*>& forms);

// What every command's FILE operand says of itself.
std::string mazeOperandHelp();

// What every command that reads a maze takes: FILE and --from; and, for
// the commands that use a start and a goal, --start and --goal. A command's
// options derive from one of these; the rows below bind to their fields.
struct MazeToRead {
    std::string file;
    const MazeForm* from = nullptr; // told from the content
};

struct ChosenMaze : MazeToRead {
    std::optional<CellNumber> start;
    std::optional<GoalChoice> goal;
};

// The field `field` of a base, as a field of the command's own options.
template <typename Options, typename T, typename Base>
T Options::*fieldOf(T Base::*field)
{
    return static_cast<T Options::*>(field);
}

template <typename Options>
OperandSyntax mazeOperand()
{
    return operand("FILE", mazeOperandHelp(), fieldOf<Options>(&MazeToRead::file));
}

template <typename Options>
OptionSyntax fromOption()
{
    return choiceOption("from", "FORM", "read FILE as " + formList(readableForms()),
        fieldOf<Options>(&MazeToRead::from), readableForms(), "told from the content");
}

// --start R C and --goal R C|centre, which every command that reads a maze
// and has a start and goal to use takes, into their fields `start` and
// `goal`; and what they ask of the reader.
template <typename Options>
std::vector<OptionSyntax> startAndGoalOptions()
{
    return {
        option("start", 0, "R C", "take cell (R, C) as the start", fieldOf<Options>(&ChosenMaze::start),
            "the input's, else the bottom-left cell"),
        option("goal", 0, "R C", "take cell (R, C) as the goal, or the centre room's cell nearest the start",
            fieldOf<Options>(&ChosenMaze::goal), "the input's, else the centre"),
    };
}
void chooseStartAndGoal(
    const std::optional<CellNumber>& start, const std::optional<GoalChoice>& goal, ReadRequest& request);

// Reads the maze of a command with a start and a goal to choose, telling
// the reader's messages on stderr.
inline bool loadChosenMaze(const ChosenMaze& options, Maze& maze, MazeSource& source)
{
    ReadRequest request;
    request.form = options.from;
    chooseStartAndGoal(options.start, options.goal, request);
    return loadForCommand(options.file, request, maze, source, Channel::errors);
}

// What the tool is doing, for the message when memory runs out ("not
// enough memory for the 4096 x 4096 maze of 'x.maze'"); empty until a
// command says.
void setMemoryUse(const std::string& what);
const std::string& memoryUse();
