// mazetool convert: a post-and-wall drawing to a maze file, or back.
#include "maze/grid.h"
#include "tools/mazetool/analysis/survey.h"
#include "tools/mazetool/commands/commands.h"
#include "tools/mazetool/commands/loading.h"
#include "tools/mazetool/formats/file_text.h"
#include "tools/mazetool/formats/maze_writer.h"
#include "tools/mazetool/formats/posts_reader.h"
#include "tools/mazetool/formats/posts_writer.h"

#include <iostream>

namespace {

int fromPosts(const std::string& path, Output& out)
{
    std::string text;
    std::string problem;
    if (!readFileText(path, text, problem))
        return fileError(problem);
    Maze maze;
    const PostsReading reading = readPosts(text, maze);
    for (const TextProblem& note : reading.notes)
        printError(describe(note, path));
    if (!reading.good) {
        printError(describe(reading.error, path));
        return statusFailure;
    }
    writeMazeFile(maze, out);
    return statusGood;
}

int toPosts(const std::string& path, Output& out)
{
    Maze maze;
    loadAndReport(maze, path, Channel::errors);
    if (maze.rows == 0)
        return statusFailure;
    const std::uint64_t disagreements = countDisagreements(maze);
    if (disagreements > 0) {
        const bool one = disagreements == 1;
        printError(path + ": " + std::to_string(disagreements)
            + (one ? " shared side disagrees" : " shared sides disagree")
            + "; drawn as the viewer draws them (mazetool check " + path + " lists "
            + (one ? "it" : "them") + ")");
    }
    if (maze.startRow == maze.goalRow && maze.startCol == maze.goalCol
        && inGrid(maze, maze.startRow, maze.startCol))
        printError(path + ": the goal is the start cell; the drawing shows only its 'S'");
    writePosts(maze, out);
    return statusGood;
}

int runConvert(const ParsedArguments& args, Stage stage)
{
    const std::string& path = args.operands[0];
    const std::string output = args.value("--output");
    const bool toPostsGiven = args.has("--to");
    if (args.has("--from") && toPostsGiven)
        throw UsageProblem("give --from posts or --to posts, not both");
    if (stage == Stage::readOnly)
        return statusGood;

    Output out;
    if (!out.open(output))
        return fileError(out.problem());
    const int status = toPostsGiven ? toPosts(path, out) : fromPosts(path, out);
    if (!out.close())
        return fileError(out.problem());
    return status;
}

} // namespace

const Subcommand& convertCommand()
{
    static const ValueRule format = {nullptr, nullptr, "posts"};
    static const Subcommand command = {
        {"convert",
            "Reads a maze drawn as posts and walls and writes the maze file, or with --to "
            "posts draws a maze file.",
            {{"FILE", "the drawing, or with --to the maze file", false, true}},
            {
                {"from", 0, "FORMAT", "the form FILE is in", "posts", format},
                {"to", 0, "FORMAT", "draw the maze file FILE in this form", nullptr, format},
                outputOption,
            }},
        runConvert};
    return command;
}
