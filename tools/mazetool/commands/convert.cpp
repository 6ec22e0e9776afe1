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
        std::cerr << describe(note, path) << '\n';
    if (!reading.good) {
        std::cerr << describe(reading.error, path) << '\n';
        return statusFailure;
    }
    writeMazeFile(maze, out);
    return statusGood;
}

int toPosts(const std::string& path, Output& out)
{
    Maze maze;
    loadAndReport(maze, path, std::cerr);
    if (maze.rows == 0)
        return statusFailure;
    const std::size_t disagreements = survey(maze).disagreements.size();
    if (disagreements > 0) {
        std::cerr << path << ": " << disagreements
                  << (disagreements == 1 ? " shared side disagrees" : " shared sides disagree")
                  << "; drawn as the viewer draws them (mazetool check " << path << " lists "
                  << (disagreements == 1 ? "it" : "them") << ")\n";
    }
    if (maze.startRow == maze.goalRow && maze.startCol == maze.goalCol
        && inGrid(maze, maze.startRow, maze.startCol))
        std::cerr << path << ": the goal is the start cell; the drawing shows only its 'S'\n";
    writePosts(maze, out);
    return statusGood;
}

} // namespace

int runConvert(Arguments& args)
{
    std::string path;
    std::string output;
    std::string from;
    std::string to;
    const std::vector<Option> options = {{"--from", &from}, {"--to", &to}, {"-o", &output}};
    if (const std::string problem = readFileArguments(args, options, path); !problem.empty())
        return usageError("convert", problem);
    if (!from.empty() && from != "posts")
        return usageError("convert", "can convert --from posts only, not '" + from + "'");
    if (!to.empty() && to != "posts")
        return usageError("convert", "can convert --to posts only, not '" + to + "'");
    if (!from.empty() && !to.empty())
        return usageError("convert", "give --from posts or --to posts, not both");

    Output out;
    if (!out.open(output))
        return fileError(out.problem());
    const int status = to.empty() ? fromPosts(path, out) : toPosts(path, out);
    if (!out.close())
        return fileError(out.problem());
    return status;
}
