// A load problem as the line the user reads.
#include "maze/loader/load_problem.h"

#include "maze/messages.h"

std::string describe(const LoadProblem& problem, const std::string& path)
{
    if (problem.kind == LoadProblem::Kind::cannotOpen)
        return problem.message;
    return messageAt(path, problem.line, problem.column, problem.message);
}
