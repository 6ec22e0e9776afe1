// Formatting a message with its place, the way the loader's are.
#include "tools/mazetool/formats/text_problem.h"

#include "maze/load_problem.h"

std::string describe(const TextProblem& problem, const std::string& path)
{
    return messageAt(path, problem.line, problem.column, problem.message);
}
