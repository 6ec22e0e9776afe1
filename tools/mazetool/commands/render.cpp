// mazetool render: an SVG picture of a maze, optionally with its solution.
#include "tools/mazetool/analysis/solving.h"
#include "tools/mazetool/commands/commands.h"
#include "tools/mazetool/commands/loading.h"
#include "tools/mazetool/formats/svg_writer.h"

namespace {

struct RenderOptions {
    std::string file;
    std::string output;
    bool solution = false;
    CellPixels cell;
};

int runRender(const RenderOptions& options, Stage stage)
{
    if (stage == Stage::argumentsOnly)
        return statusGood;
    SvgLook look;
    look.cellPixels = options.cell.value;

    Maze maze;
    MazeSource source;
    if (!loadForCommand(options.file, ReadRequest(), maze, source, Channel::errors))
        return statusFailure;
    int status = statusGood;
    std::vector<CellIndex> way;
    if (options.solution) {
        std::string problem;
        way = solveMaze(maze, problem);
        if (way.empty()) {
            printError(source.name + ": " + problem + "; drawn without a solution");
            status = statusWarning;
        }
    }
    Output out;
    if (!out.open(options.output))
        return fileError(out.problem());
    writeSvg(maze, look, way, out);
    if (!out.close())
        return fileError(out.problem());
    return status;
}

} // namespace

const Subcommand& renderCommand()
{
    static const Subcommand command = {
        commandSyntax<RenderOptions>("render", "Writes an SVG picture of a maze as the viewer draws it.",
            { operand("FILE", mazeOperandHelp(), &RenderOptions::file) },
            {
                outputOption<RenderOptions>(),
                option("solution", 0, nullptr, "draw the shortest way from the start to the goal",
                    &RenderOptions::solution),
                option("cell", 0, "PIXELS", "the size of a cell in the picture", &RenderOptions::cell,
                    "the longer side of the picture 800 pixels"),
            }),
        runWith<RenderOptions, runRender>,
    };
    return command;
}
