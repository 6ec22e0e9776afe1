// mazetool solve: the shortest way from the start to the goal under the
// viewer's movement rules.
#include "maze/messages.h"
#include "tools/mazetool/analysis/solving.h"
#include "tools/mazetool/commands/commands.h"
#include "tools/mazetool/commands/loading.h"
#include "tools/mazetool/formats/posts_writer.h"

#include <iostream>

namespace {

void writeCells(const Grid& grid, const std::vector<CellIndex>& way, Output& out)
{
    std::string text = std::to_string(way.size() - 1) + "\n";
    for (CellIndex cell : way) {
        text += cellName(grid, cell) + "\n";
        if (text.size() > 65536) {
            out.write(text);
            text.clear();
        }
    }
    out.write(text);
}

int runSolve(const ParsedArguments& args, Stage stage)
{
    if (stage == Stage::readOnly)
        return statusGood;
    const std::string& path = args.operands[0];
    const std::string format = args.value("--format", 0, "cells");
    const std::string output = args.value("--output");

    Maze maze;
    MazeSource source;
    if (!loadForCommand(path, ReadRequest(), maze, source, Channel::errors))
        return statusFailure;
    std::string problem;
    const std::vector<CellIndex> way = solveMaze(maze, problem);
    if (way.empty()) {
        printError(source.name + ": " + problem);
        return statusWarning;
    }
    Output out;
    if (!out.open(output))
        return fileError(out.problem());
    if (format == "cells")
        writeCells(Grid(maze), way, out);
    else
        writePosts(maze, out, way);
    if (!out.close())
        return fileError(out.problem());
    return statusGood;
}

} // namespace

const Subcommand& solveCommand()
{
    static const Subcommand command
        = { { "solve", "Finds a shortest way from the start to the goal under the viewer's movement rules.",
                { { "FILE", "the maze: a maze file, a drawing or a binary map; - for standard input", false, true } },
                {
                    { "format", 0, "NAME",
                        "cells: the number of steps, then each cell of the way; posts: a drawing "
                        "with the way marked",
                        "cells", { nullptr, nullptr, "cells posts" } },
                    outputOption,
                } },
              runSolve };
    return command;
}
