// mazetool solve: the shortest way from the start to the goal under the
// viewer's movement rules.
#include "maze/cell_names.h"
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

} // namespace

int runSolve(Arguments& args)
{
    std::string path;
    std::string format = "cells";
    std::string output;
    const std::vector<Option> options = {{"--format", &format}, {"-o", &output}};
    if (const std::string problem = readFileArguments(args, options, path); !problem.empty())
        return usageError("solve", problem);
    if (format != "cells" && format != "posts")
        return usageError("solve", "--format is cells or posts, not '" + format + "'");

    Maze maze;
    loadAndReport(maze, path, std::cerr);
    if (maze.rows == 0)
        return statusFailure;
    std::string problem;
    const std::vector<CellIndex> way = solveMaze(maze, problem);
    if (way.empty()) {
        std::cerr << path << ": " << problem << '\n';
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
