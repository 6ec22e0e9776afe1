// Loading and telling the loader's messages.
#include "tools/mazetool/commands/loading.h"

std::vector<LoadProblem> loadAndReport(Maze& maze, const std::string& path, Channel channel)
{
    std::vector<LoadProblem> problems = maze.load(path.c_str());
    for (const LoadProblem& problem : problems) {
        const bool fileFailed = problem.kind == LoadProblem::Kind::cannotOpen
            || problem.kind == LoadProblem::Kind::readError;
        tell(fileFailed ? Channel::errors : channel, describe(problem, path));
    }
    return problems;
}
