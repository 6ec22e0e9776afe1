// mazetool render: an SVG picture of a maze, optionally with its solution.
#include "tools/mazetool/analysis/solving.h"
#include "tools/mazetool/commands/commands.h"
#include "tools/mazetool/commands/loading.h"
#include "tools/mazetool/formats/svg_writer.h"

#include <iostream>

int runRender(Arguments& args)
{
    std::string path;
    std::string output;
    bool solution = false;
    SvgLook look;
    auto cellSize = [&look](const std::string& text) {
        if (!parseReal(text, look.cellPixels) || look.cellPixels <= 0 || look.cellPixels > 10000)
            return "--cell needs a size in pixels above 0 and up to 10000, not '" + text + "'";
        return std::string();
    };
    const std::vector<Option> options = {
        {"-o", &output},
        {"--solution", nullptr, &solution, nullptr, 0},
        {"--cell", nullptr, nullptr, cellSize},
    };
    if (const std::string problem = readFileArguments(args, options, path); !problem.empty())
        return usageError("render", problem);

    Maze maze;
    loadAndReport(maze, path, std::cerr);
    if (maze.rows == 0)
        return statusFailure;
    int status = statusGood;
    std::vector<CellIndex> way;
    if (solution) {
        std::string problem;
        way = solveMaze(maze, problem);
        if (way.empty()) {
            std::cerr << path << ": " << problem << "; drawn without a solution\n";
            status = statusWarning;
        }
    }
    Output out;
    if (!out.open(output))
        return fileError(out.problem());
    writeSvg(maze, look, way, out);
    if (!out.close())
        return fileError(out.problem());
    return status;
}
