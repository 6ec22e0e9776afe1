// mazetool gen: a new perfect maze (optionally braided) as a maze file.
#include "maze/grid.h"
#include "maze/grid_size.h"
#include "maze/messages.h"
#include "tools/mazetool/commands/commands.h"
#include "tools/mazetool/commands/loading.h"
#include "tools/mazetool/commands/option_rows.h"
#include "tools/mazetool/formats/maze_writer.h"
#include "tools/mazetool/generators/generate.h"

#include <iostream>
#include <optional>
#include <random>
#include <vector>

namespace {

struct GenOptions {
    GridCount rows;
    GridCount cols;
    const Algorithm* algorithm = algorithms().front();
    const GrowingTreePick* pick = nullptr; // growingTreePicks().front() when not given
    std::optional<std::uint64_t> seed;
    Fraction braid;
    CellNumber start { 1, 1 };
    std::optional<CellNumber> goal; // the bottom-right cell when not given
    std::string output;
};

// "--algorithm growing-tree": the algorithms --pick shapes.
std::string pickAlgorithms()
{
    std::string names;
    for (const Algorithm* algorithm : algorithms()) {
        if (algorithm->takesPick)
            names += std::string(names.empty() ? "--algorithm " : ", ") + algorithm->name;
    }
    return names;
}

// The checks that need more than one value.
void checkOptions(const GenOptions& options)
{
    const long long rows = options.rows.value;
    const long long cols = options.cols.value;
    if (const SizeProblem size = checkGridSize(rows, cols); size != SizeProblem::none)
        throw UsageProblem(sizeProblemText(size, rows, cols));
    if (const std::string refusal = refusalOf(*options.algorithm, rows, cols); !refusal.empty())
        throw UsageProblem(refusal);
    if (options.pick != nullptr && !options.algorithm->takesPick)
        throw UsageProblem(std::string("--pick shapes ") + pickAlgorithms() + " only, not " + options.algorithm->name);
    const CellNumber goal = options.goal.value_or(CellNumber { rows, cols });
    for (const auto& [which, cell] : { std::pair { "start", options.start }, std::pair { "goal", goal } }) {
        if (!inGrid(cell.row, cell.col, rows, cols))
            throw UsageProblem(outsideGridText(which, cell.row, cell.col, rows, cols));
    }
}

int runGen(const GenOptions& options, Stage stage)
{
    checkOptions(options);
    if (stage == Stage::argumentsOnly)
        return statusGood;
    std::uint64_t seed = 0;
    if (options.seed) {
        seed = *options.seed;
    } else {
        // A seed of its own each run, told so that the maze can be made again.
        std::random_device device;
        seed = (static_cast<std::uint64_t>(device()) << 32U) ^ device();
        std::cerr << "mazetool gen: seed " << seed << '\n';
    }

    const auto rows = static_cast<int>(options.rows.value);
    const auto cols = static_cast<int>(options.cols.value);
    const CellNumber goal = options.goal.value_or(CellNumber { rows, cols });
    setMemoryUse("a " + sizeName(rows, cols) + " maze");
    const MazeFileHead head { rows, cols, static_cast<int>(options.start.row), static_cast<int>(options.start.col),
        static_cast<int>(goal.row), static_cast<int>(goal.col) };
    CarveSettings settings;
    if (options.pick != nullptr)
        settings.pick = options.pick;
    Random random(seed);
    Output out;
    if (options.braid.value > 0) {
        // Braiding looks at the cells around each dead end: the maze is held whole.
        Maze maze;
        if (!maze.setSize(rows, cols))
            return fileError(noMemoryText(rows, cols));
        carvePerfectMaze(maze, *options.algorithm, random, settings);
        braid(maze, options.braid.value, random);
        if (!out.open(options.output))
            return fileError(out.problem());
        writeMazeFile(
            head, [&maze](int row) -> const Cell* { return maze.cells[row]; }, out);
    } else {
        // A perfect maze goes from its carved sides to the file a row at a
        // time, without the cells' four bytes each.
        CarvedSides carved(rows, cols);
        carvePerfect(carved, *options.algorithm, random, settings);
        if (!out.open(options.output))
            return fileError(out.problem());
        std::vector<Cell> row(static_cast<std::size_t>(cols));
        writeMazeFile(
            head,
            [&](int r) -> const Cell* {
                carvedRow(carved, r, row.data());
                return row.data();
            },
            out);
    }
    if (!out.close())
        return fileError(out.problem());
    return statusGood;
}

// "how growing-tree picks the cell it grows from: mixed ..., newest ..."
std::string pickHelp()
{
    std::string help
        = "how " + pickAlgorithms().substr(std::string("--algorithm ").size()) + " picks the cell to grow from:";
    for (const GrowingTreePick* pick : growingTreePicks())
        help += std::string(pick == growingTreePicks().front() ? " " : "; ") + pick->name + ", " + pick->description;
    return help;
}

// "how to carve: backtracker long winding corridors, kruskal ..."
std::string algorithmHelp()
{
    std::string help = "how to carve:";
    for (const Algorithm* algorithm : algorithms())
        help
            += std::string(algorithm == algorithms().front() ? " " : ", ") + algorithm->name + " " + algorithm->texture;
    return help;
}

} // namespace

const Subcommand& genCommand()
{
    static const Subcommand command = {
        commandSyntax<GenOptions>("gen", "Writes a new perfect maze of ROWS x COLS cells as a maze file.",
            {
                operand("ROWS", "the number of rows, 1 to " + std::to_string(Maze::maxSide), &GenOptions::rows),
                operand("COLS",
                    "the number of columns, 1 to " + std::to_string(Maze::maxSide) + "; at most "
                        + std::to_string(Maze::maxCells) + " cells in all",
                    &GenOptions::cols),
            },
            {
                choiceOption("algorithm", "NAME", algorithmHelp(), &GenOptions::algorithm, algorithms()),
                choiceOption("pick", "RULE", pickHelp(), &GenOptions::pick, growingTreePicks(),
                    growingTreePicks().front()->name),
                option("seed", 0, "N", "the same seed makes the same file on every machine", &GenOptions::seed,
                    "drawn at random and told on stderr"),
                option("braid", 0, "P", "open the fraction P of the dead ends into loops", &GenOptions::braid),
                option("start", 0, "R C", "the start cell", &GenOptions::start),
                option("goal", 0, "R C", "the goal cell", &GenOptions::goal, "the bottom-right cell"),
                outputOption<GenOptions>(),
            }),
        runWith<GenOptions, runGen>,
    };
    return command;
}
