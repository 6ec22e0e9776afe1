// Formatting a message with its place, the way the loader's are.
#include "tools/mazetool/formats/text_problem.h"

std::string describe(const TextProblem& problem, const std::string& path)
{
    std::string place = path;
    if (problem.line > 0)
        place += ":" + std::to_string(problem.line) + ":" + std::to_string(problem.column);
    return place + ": " + problem.message;
}
