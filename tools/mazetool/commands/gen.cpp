// mazetool gen: a new perfect maze (optionally braided) as a maze file.
#include "maze/grid.h"
#include "maze/grid_size.h"
#include "maze/messages.h"
#include "tools/mazetool/commands/commands.h"
#include "tools/mazetool/commands/loading.h"
#include "tools/mazetool/commands/numbers.h"
#include "tools/mazetool/formats/maze_writer.h"
#include "tools/mazetool/generators/generate.h"

#include <iostream>
#include <random>
#include <vector>

namespace {

bool isSeed(const std::string& word)
{
    std::uint64_t seed = 0;
    return parseUnsigned(word, seed);
}

bool isFraction(const std::string& word)
{
    double fraction = 0;
    return parseReal(word, fraction) && fraction >= 0 && fraction <= 1;
}

bool isCellNumber(const std::string& word)
{
    long long number = 0;
    return parseInteger(word, 1, Maze::maxCells, number);
}

const ValueRule cellNumber = { isCellNumber, "a row and a column counted from 1" };

struct GenOptions {
    long long rows = 0;
    long long cols = 0;
    Algorithm algorithm = Algorithm::backtracker;
    bool seeded = false;
    std::uint64_t seed = 0;
    double braid = 0;
    long long start[2] = { 1, 1 };
    long long goal[2] = { 0, 0 }; // 0: the bottom-right cell
    std::string output;
};

long long readSize(const std::string& name, const std::string& word)
{
    long long size = 0;
    if (parseInteger(word, 1, Maze::maxCells, size))
        return size;
    // "-0" is no negative number; "-99999999999999999999" is one.
    const bool negative = word.size() > 1 && word[0] == '-'
        && word.find_first_not_of("0123456789", 1) == std::string::npos
        && word.find_first_not_of('0', 1) != std::string::npos;
    if (negative)
        throw UsageProblem(name + " cannot be negative, not '" + word + "'");
    throw UsageProblem(name + " must be a whole number from 1 on, not '" + word + "'");
}

// The options the table has read, as numbers, and the checks that need
// more than one of them.
GenOptions readOptions(const ParsedArguments& args)
{
    GenOptions options;
    options.rows = readSize("ROWS", args.operands[0]);
    options.cols = readSize("COLS", args.operands[1]);
    // Every value has passed its rule, so it reads.
    parseAlgorithm(args.value("--algorithm", 0, "backtracker"), options.algorithm);
    options.seeded = args.has("--seed");
    if (options.seeded)
        parseUnsigned(args.value("--seed"), options.seed);
    if (args.has("--braid"))
        parseReal(args.value("--braid"), options.braid);
    for (std::size_t i = 0; i < 2; ++i) {
        if (args.has("--start"))
            parseInteger(args.value("--start", i), 1, Maze::maxCells, options.start[i]);
        if (args.has("--goal"))
            parseInteger(args.value("--goal", i), 1, Maze::maxCells, options.goal[i]);
    }
    options.output = args.value("--output");
    if (const SizeProblem size = checkGridSize(options.rows, options.cols); size != SizeProblem::none)
        throw UsageProblem(sizeProblemText(size, options.rows, options.cols));
    if (options.algorithm == Algorithm::wilson) {
        if (const std::string refusal = wilsonRefusal(options.rows, options.cols); !refusal.empty())
            throw UsageProblem(refusal);
    }
    if (options.goal[0] == 0) {
        options.goal[0] = options.rows;
        options.goal[1] = options.cols;
    }
    for (const long long* cell : { options.start, options.goal }) {
        if (!inGrid(cell[0], cell[1], options.rows, options.cols))
            throw UsageProblem(outsideGridText(
                cell == options.start ? "start" : "goal", cell[0], cell[1], options.rows, options.cols));
    }
    return options;
}

int runGen(const ParsedArguments& args, Stage stage)
{
    GenOptions options = readOptions(args);
    if (stage == Stage::readOnly)
        return statusGood;
    if (!options.seeded) {
        // A seed of its own each run, told so that the maze can be made again.
        std::random_device device;
        options.seed = (static_cast<std::uint64_t>(device()) << 32U) ^ device();
        std::cerr << "mazetool gen: seed " << options.seed << '\n';
    }

    setMemoryUse("a " + sizeName(options.rows, options.cols) + " maze");
    const MazeFileHead head { static_cast<int>(options.rows), static_cast<int>(options.cols),
        static_cast<int>(options.start[0]), static_cast<int>(options.start[1]), static_cast<int>(options.goal[0]),
        static_cast<int>(options.goal[1]) };
    Random random(options.seed);
    Output out;
    if (options.braid > 0) {
        // Braiding looks at the cells around each dead end: the maze is held whole.
        Maze maze;
        if (!maze.setSize(head.rows, head.cols))
            return fileError(noMemoryText(options.rows, options.cols));
        carvePerfectMaze(maze, options.algorithm, random);
        braid(maze, options.braid, random);
        if (!out.open(options.output))
            return fileError(out.problem());
        writeMazeFile(
            head, [&maze](int row) -> const Cell* { return maze.cells[row]; }, out);
    } else {
        // A perfect maze goes from its carved sides to the file a row at a
        // time, without the cells' four bytes each.
        CarvedSides carved(head.rows, head.cols);
        carvePerfect(carved, options.algorithm, random);
        if (!out.open(options.output))
            return fileError(out.problem());
        std::vector<Cell> row(static_cast<std::size_t>(head.cols));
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

} // namespace

// The help below names the limits in words.
static_assert(Maze::maxSide == 4194304 && Maze::maxCells == 16777216, "gen's help names the limits");

const Subcommand& genCommand()
{
    static const Subcommand command = {
        { "gen", "Writes a new perfect maze of ROWS x COLS cells as a maze file.",
            {
                { "ROWS", "the number of rows, 1 to 4194304" },
                { "COLS", "the number of columns, 1 to 4194304; at most 16777216 cells in all" },
            },
            {
                { "algorithm", 0, "NAME",
                    "how to carve: backtracker long corridors, kruskal short dead ends, wilson "
                    "every maze equally likely",
                    "backtracker", { nullptr, nullptr, "backtracker kruskal wilson" } },
                { "seed", 0, "N", "the same seed makes the same file on every machine",
                    "drawn at random and told on stderr", { isSeed, "a whole number from 0 to 18446744073709551615" } },
                { "braid", 0, "P", "open the fraction P of the dead ends into loops", "0",
                    { isFraction, "a fraction from 0 to 1" } },
                { "start", 0, "R C", "the start cell", "1 1", cellNumber },
                { "goal", 0, "R C", "the goal cell", "the bottom-right cell", cellNumber },
                outputOption,
            } },
        runGen
    };
    return command;
}
