// mazetool gen: a new perfect maze (optionally braided) as a maze file.
#include "maze/cell_names.h"
#include "maze/grid.h"
#include "maze/grid_size.h"
#include "tools/mazetool/commands/commands.h"
#include "tools/mazetool/formats/maze_writer.h"
#include "tools/mazetool/generators/generate.h"

#include <iostream>
#include <random>

namespace {

struct GenOptions {
    long long rows = 0;
    long long cols = 0;
    Algorithm algorithm = Algorithm::backtracker;
    bool seeded = false;
    std::uint64_t seed = 0;
    double braid = 0;
    long long start[2] = {1, 1};
    long long goal[2] = {0, 0}; // 0: the bottom-right cell
    std::string output;
};

// A row or a column of --start or --goal, checked as it is read so that
// the first wrong word is the one told.
WordCheck cellNumber(const std::string& option)
{
    return [option](const std::string& text) {
        long long number = 0;
        if (!parseInteger(text, 1, Maze::maxCells, number))
            return option + " needs a row and a column counted from 1, not '" + text + "'";
        return std::string();
    };
}

// Reads the arguments; an empty result means they are fine.
std::string readOptions(Arguments& args, GenOptions& options)
{
    auto algorithm = [&options](const std::string& text) {
        if (!parseAlgorithm(text, options.algorithm))
            return "unknown algorithm '" + text + "' (backtracker, kruskal or wilson)";
        return std::string();
    };
    auto seed = [&options](const std::string& text) {
        if (!parseUnsigned(text, options.seed))
            return "--seed needs a whole number from 0 to 18446744073709551615, not '" + text + "'";
        return std::string();
    };
    auto braid = [&options](const std::string& text) {
        if (!parseReal(text, options.braid) || options.braid < 0 || options.braid > 1)
            return "--braid needs a fraction from 0 to 1, not '" + text + "'";
        return std::string();
    };
    std::string start[2];
    std::string goal[2];
    const std::vector<Option> table = {
        {"--algorithm", nullptr, nullptr, algorithm},
        {"--seed", nullptr, &options.seeded, seed},
        {"--braid", nullptr, nullptr, braid},
        {"--start", start, nullptr, cellNumber("--start"), 2},
        {"--goal", goal, nullptr, cellNumber("--goal"), 2},
        {"-o", &options.output},
    };
    std::vector<std::string> sizes;
    const std::string problem = readArguments(args, table, [&sizes](const std::string& word) {
        sizes.push_back(word);
        return std::string();
    });
    if (!problem.empty())
        return problem;
    // Given words have passed cellNumber, so they read as numbers.
    for (int i = 0; i < 2; ++i) {
        if (!start[0].empty())
            parseInteger(start[i], 1, Maze::maxCells, options.start[i]);
        if (!goal[0].empty())
            parseInteger(goal[i], 1, Maze::maxCells, options.goal[i]);
    }
    if (sizes.size() != 2)
        return "needs ROWS and COLS";
    for (int i = 0; i < 2; ++i) {
        long long& target = i == 0 ? options.rows : options.cols;
        if (!parseInteger(sizes[static_cast<std::size_t>(i)], 1, Maze::maxCells, target))
            return "ROWS and COLS must be whole numbers from 1 on, not '"
                + sizes[static_cast<std::size_t>(i)] + "'";
    }
    if (const SizeProblem size = checkGridSize(options.rows, options.cols); size != SizeProblem::none)
        return sizeProblemText(size, options.rows, options.cols);
    if (options.goal[0] == 0) {
        options.goal[0] = options.rows;
        options.goal[1] = options.cols;
    }
    for (const long long* cell : {options.start, options.goal}) {
        if (!inGrid(cell[0], cell[1], options.rows, options.cols))
            return outsideGridText(cell == options.start ? "start" : "goal", cell[0], cell[1],
                options.rows, options.cols);
    }
    return "";
}

} // namespace

int runGen(Arguments& args)
{
    GenOptions options;
    const std::string problem = readOptions(args, options);
    if (!problem.empty())
        return usageError("gen", problem);
    if (!options.seeded) {
        // A seed of its own each run, told so that the maze can be made again.
        std::random_device device;
        options.seed = (static_cast<std::uint64_t>(device()) << 32U) ^ device();
        std::cerr << "mazetool gen: seed " << options.seed << '\n';
    }

    Maze maze;
    if (!maze.setSize(static_cast<int>(options.rows), static_cast<int>(options.cols)))
        return fileError(noMemoryText(options.rows, options.cols));
    Random random(options.seed);
    carvePerfectMaze(maze, options.algorithm, random);
    if (options.braid > 0)
        braid(maze, options.braid, random);
    maze.startRow = static_cast<int>(options.start[0]);
    maze.startCol = static_cast<int>(options.start[1]);
    maze.goalRow = static_cast<int>(options.goal[0]);
    maze.goalCol = static_cast<int>(options.goal[1]);

    Output out;
    if (!out.open(options.output))
        return fileError(out.problem());
    writeMazeFile(maze, out);
    if (!out.close())
        return fileError(out.problem());
    return statusGood;
}
