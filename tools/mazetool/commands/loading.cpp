// Loading and showing the loader's messages.
#include "tools/mazetool/commands/loading.h"

std::vector<LoadProblem> loadAndReport(Maze& maze, const std::string& path, std::ostream& out)
{
    std::vector<LoadProblem> problems = maze.load(path.c_str());
    for (const LoadProblem& problem : problems)
        out << describe(problem, path) << '\n';
    return problems;
}
