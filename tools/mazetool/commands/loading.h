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

// --from, which every command that reads a maze has, into its field `from`.
template <typename Options>
OptionSyntax fromOption()
{
    return choiceOption("from", "FORM", "read FILE as " + formList(readableForms()), &Options::from, readableForms(),
        "told from the content");
}

// --start R C and --goal R C|centre, which every command that reads a maze
// and has a start and goal to use takes, into their fields `start` and
// `goal`; and what they ask of the reader.
template <typename Options>
std::vector<OptionSyntax> startAndGoalOptions()
{
    return {
        option("start", 0, "R C", "take cell (R, C) as the start", &Options::start,
            "the input's, else the bottom-left cell"),
        option("goal", 0, "R C", "take cell (R, C) as the goal, or the centre room's cell nearest the start",
            &Options::goal, "the input's, else the centre"),
    };
}
void chooseStartAndGoal(
    const std::optional<CellNumber>& start, const std::optional<GoalChoice>& goal, ReadRequest& request);

// Reads the maze of a command whose options have `file`, `from`, `start`
// and `goal`, telling the reader's messages on stderr.
template <typename Options>
bool loadChosenMaze(const Options& options, Maze& maze, MazeSource& source)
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
