// mazetool render: an SVG picture of a maze, optionally with its solution.
#include "tools/mazetool/commands.h"
#include "tools/mazetool/loading.h"
#include "tools/mazetool/solving.h"
#include "tools/mazetool/svg_writer.h"

#include <iostream>

int runRender(Arguments& args)
{
    std::string path;
    std::string output;
    bool solution = false;
    SvgLook look;
    std::string text;
    // The results of args.value are not acted on below: a missing value sets the problem, which
    // ends this loop and is reported after it.
    while (!args.done() && args.problem().empty()) {
        const std::string word = args.take();
        if (word == "-o") {
            args.value(word, output);
        } else if (word == "--solution") {
            solution = true;
        } else if (word == "--cell") {
            // A missing value skips the number check. parseReal has refused NaN, so the two
            // comparisons bound the size fully.
            if (args.value(word, text)
                && (!parseReal(text, look.cellPixels) || look.cellPixels <= 0
                    || look.cellPixels > 10000))
                return usageError("render",
                    "--cell needs a size in pixels above 0 and up to 10000, not '" + text + "'");
        } else if (looksLikeOption(word)) {
            return usageError("render", "unknown option '" + word + "'");
        } else if (!path.empty()) {
            return usageError("render", "takes one FILE");
        } else {
            path = word;
        }
    }
    if (!args.problem().empty())
        return usageError("render", args.problem());
    if (path.empty())
        return usageError("render", "needs a FILE");

    Maze maze;
    loadAndReport(maze, path, std::cerr);
    // Only a maze without rows ends the command here; one that has rows goes on to be drawn.
    if (maze.rows == 0)
        return statusFailure;
    int status = statusGood;
    std::vector<CellIndex> way;
    if (solution) {
        std::string problem;
        way = solveMaze(maze, problem);
        // A path found holds at least the start, so an empty one means failure. The maze is drawn
        // all the same, and the warning status is kept for the return at the end.
        if (way.empty()) {
            std::cerr << path << ": " << problem << "; drawn without a solution\n";
            status = statusWarning;
        }
    }
    // The output is opened only once the maze is loaded and solved, so a load that fails never
    // gets as far as opening it.
    Output out;
    if (!out.open(output))
        return fileError(out.problem());
    writeSvg(maze, look, way, out);
    // A failure reported only on closing still makes the command fail, instead of returning the
    // status so far.
    if (!out.close())
        return fileError(out.problem());
    return status;
}
