// mazetool gen: a new perfect maze (optionally braided) as a maze file, or
// the best of several by a preference.
#include "maze/grid.h"
#include "maze/grid_size.h"
#include "maze/messages.h"
#include "tools/mazetool/analysis/maze_stats.h"
#include "tools/mazetool/analysis/solving.h"
#include "tools/mazetool/commands/commands.h"
#include "tools/mazetool/commands/loading.h"
#include "tools/mazetool/commands/numbers.h"
#include "tools/mazetool/commands/option_rows.h"
#include "tools/mazetool/formats/maze_writer.h"
#include "tools/mazetool/generators/generate.h"

#include <iostream>
#include <optional>
#include <random>
#include <vector>

namespace {

// How many mazes --tries makes: 1 to a million.
struct TryCount {
    long long value = 1;
};

constexpr long long mostTries = 1000000;

} // namespace

template <>
struct ValueKind<TryCount> {
    static constexpr std::size_t words = 1;
    static ValueRule rule() { return { "a whole number from 1 to " + std::to_string(mostTries), {}, false }; }
    static std::size_t read(const Words& w, TryCount& into)
    {
        return parseInteger(w[0], 1, mostTries, into.value) ? 1 : 0;
    }
    static std::string show(const TryCount& value) { return std::to_string(value.value); }
};

namespace {

// What --prefer keeps of the tries: a row of its table, scoring a maze
// (its start and goal set); the highest score wins, the first try of it on
// a tie.
struct Preference {
    const char* name;
    const char* description;
    std::uint64_t (*score)(const Maze& maze);
};

std::uint64_t solutionSteps(const Maze& maze)
{
    std::string problem;
    const std::vector<CellIndex> way = solveMaze(maze, problem);
    return way.empty() ? 0 : way.size() - 1;
}

const Preference longestSolution = { "longest-solution", "the longest way from the start to the goal", solutionSteps };
const Preference mostDeadEnds = { "most-dead-ends", "the most cells with one open side", countDeadEnds };

const std::vector<const Preference*>& preferences()
{
    static const std::vector<const Preference*> rows = { &longestSolution, &mostDeadEnds };
    return rows;
}

struct GenOptions {
    GridCount rows;
    GridCount cols;
    const Algorithm* algorithm = algorithms().front();
    const GrowingTreePick* pick = nullptr; // growingTreePicks().front() when not given
    std::optional<std::uint64_t> seed;
    Fraction braid;
    CellNumber start { 1, 1 };
    std::optional<CellNumber> goal; // the bottom-right cell when not given
    TryCount tries;
    const Preference* prefer = preferences().front();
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

// The seed gen starts from: --seed, or one drawn and told on stderr so that
// the maze can be made again.
std::uint64_t firstSeed(const GenOptions& options)
{
    if (options.seed)
        return *options.seed;
    std::random_device device;
    const std::uint64_t seed = (static_cast<std::uint64_t>(device()) << 32U) ^ device();
    std::cerr << "mazetool gen: seed " << seed << '\n';
    return seed;
}

CarveSettings settingsOf(const GenOptions& options)
{
    CarveSettings settings;
    if (options.pick != nullptr)
        settings.pick = options.pick;
    return settings;
}

// Carves (and braids) `maze`, sized already, from `seed`: the same draws as
// a run with --seed `seed` makes.
void makeWhole(const GenOptions& options, std::uint64_t seed, Maze& maze)
{
    Random random(seed);
    carvePerfectMaze(maze, *options.algorithm, random, settingsOf(options));
    if (options.braid.value > 0)
        braid(maze, options.braid.value, random);
}

// The seed of the best of the tries: try i (from 0) has seed + i, wrapping
// past 2^64 - 1 to 0, and is the maze --seed (seed + i) makes. Told on
// stderr. One maze's cells are held (4 bytes a cell), however many tries;
// false when they cannot be.
bool bestSeed(const GenOptions& options, const MazeFileHead& head, std::uint64_t& seed)
{
    Maze maze;
    if (!maze.setSize(head.rows, head.cols))
        return false;
    maze.startRow = head.startRow;
    maze.startCol = head.startCol;
    maze.goalRow = head.goalRow;
    maze.goalCol = head.goalCol;
    const std::uint64_t first = seed;
    std::uint64_t bestScore = 0;
    for (long long i = 0; i < options.tries.value; ++i) {
        const std::uint64_t trying = first + static_cast<std::uint64_t>(i);
        makeWhole(options, trying, maze);
        const std::uint64_t score = options.prefer->score(maze);
        if (i == 0 || score > bestScore) {
            seed = trying;
            bestScore = score;
        }
    }
    std::cerr << "mazetool gen: seed " << seed << " won " << options.tries.value << " tries by " << options.prefer->name
              << " (" << bestScore << ")\n";
    return true;
}

int runGen(const GenOptions& options, Stage stage)
{
    checkOptions(options);
    if (stage == Stage::argumentsOnly)
        return statusGood;
    std::uint64_t seed = firstSeed(options);

    const auto rows = static_cast<int>(options.rows.value);
    const auto cols = static_cast<int>(options.cols.value);
    const CellNumber goal = options.goal.value_or(CellNumber { rows, cols });
    setMemoryUse("a " + sizeName(rows, cols) + " maze");
    const MazeFileHead head { rows, cols, static_cast<int>(options.start.row), static_cast<int>(options.start.col),
        static_cast<int>(goal.row), static_cast<int>(goal.col) };
    if (options.tries.value > 1 && !bestSeed(options, head, seed))
        return fileError(noMemoryText(rows, cols));
    Output out;
    if (options.braid.value > 0) {
        // Braiding looks at the cells around each dead end: the maze is held whole.
        Maze maze;
        if (!maze.setSize(rows, cols))
            return fileError(noMemoryText(rows, cols));
        makeWhole(options, seed, maze);
        if (!out.open(options.output))
            return fileError(out.problem());
        writeMazeFile(
            head, [&maze](int row) -> const Cell* { return maze.cells[row]; }, out);
    } else if (options.algorithm->rowCarver != nullptr) {
        // Carved row by row: each row written once the next is carved,
        // three rows held instead of the grid.
        Random random(seed);
        StreamedRows streamed(options.algorithm->rowCarver, head.rows, head.cols, random, settingsOf(options));
        if (!out.open(options.output))
            return fileError(out.problem());
        writeMazeFile(
            head, [&streamed](int r) { return streamed.cellsOf(r); }, out);
    } else {
        // A perfect maze goes from its carved sides to the file a row at a
        // time, without the cells' four bytes each.
        CarvedSides carved(rows, cols);
        Random random(seed);
        carvePerfect(carved, *options.algorithm, random, settingsOf(options));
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

// "what --tries keeps: longest-solution the longest way ..., most-dead-ends ..."
std::string preferHelp()
{
    std::string help = "what --tries keeps:";
    for (const Preference* preference : preferences())
        help += std::string(preference == preferences().front() ? " " : "; ") + preference->name + ": "
            + preference->description;
    return help;
}

// "how growing-tree picks the cell it grows from: mixed ..., newest ..."
std::string pickHelp()
{
    std::string help
        = "how " + pickAlgorithms().substr(std::string("--algorithm ").size()) + " picks the cell to grow from:";
    for (const GrowingTreePick* pick : growingTreePicks())
        help += std::string(pick == growingTreePicks().front() ? " " : "; ") + pick->name + ": " + pick->description;
    return help;
}

// "how to carve: backtracker: long winding corridors; kruskal: ..."
std::string algorithmHelp()
{
    std::string help = "how to carve:";
    for (const Algorithm* algorithm : algorithms())
        help += std::string(algorithm == algorithms().front() ? " " : "; ") + algorithm->name + ": "
            + algorithm->texture;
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
                option("tries", 0, "N",
                    "make N mazes, from the seed and the N - 1 after it, and keep the best by --prefer; the "
                    "winning seed is told on stderr",
                    &GenOptions::tries),
                choiceOption("prefer", "WHAT", preferHelp(), &GenOptions::prefer, preferences()),
                outputOption<GenOptions>(),
            }),
        runWith<GenOptions, runGen>,
    };
    return command;
}
