// mazetool render: an SVG picture of a maze, optionally with its solution.
#include "tools/mazetool/analysis/solving.h"
#include "tools/mazetool/commands/commands.h"
#include "tools/mazetool/commands/loading.h"
#include "tools/mazetool/commands/numbers.h"
#include "tools/mazetool/formats/svg_writer.h"

#include <iostream>

namespace {

bool isCellSize(const std::string& word)
{
    double pixels = 0;
    return parseReal(word, pixels) && pixels > 0 && pixels <= 10000;
}

int runRender(const ParsedArguments& args, Stage stage)
{
    if (stage == Stage::readOnly)
        return statusGood;
    const std::string& path = args.operands[0];
    const std::string output = args.value("--output");
    const bool solution = args.has("--solution");
    SvgLook look;
    if (args.has("--cell"))
        parseReal(args.value("--cell"), look.cellPixels);

    Maze maze;
    MazeSource source;
    if (!loadForCommand(path, ReadRequest(), maze, source, Channel::errors))
        return statusFailure;
    int status = statusGood;
    std::vector<CellIndex> way;
    if (solution) {
        std::string problem;
        way = solveMaze(maze, problem);
        if (way.empty()) {
            printError(source.name + ": " + problem + "; drawn without a solution");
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

} // namespace

const Subcommand& renderCommand()
{
    static const Subcommand command = {
        { "render", "Writes an SVG picture of a maze as the viewer draws it.",
            { { "FILE", "the maze: a maze file, a drawing or a binary map; - for standard input", false, true } },
            {
                outputOption,
                { "solution", 0, nullptr, "draw the shortest way from the start to the goal", nullptr, {} },
                { "cell", 0, "PIXELS", "the size of a cell in the picture", "the longer side of the picture 800 pixels",
                    { isCellSize, "a size in pixels above 0 and up to 10000" } },
            } },
        runRender
    };
    return command;
}
