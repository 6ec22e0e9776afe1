// Formatting a message with its place, the way the loader's are.
#include "tools/mazetool/formats/text_problem.h"

#include "maze/messages.h"

std::string describe(const TextProblem& problem, const std::string& path)
{
    if (problem.line == 0 && problem.byte >= 0)
        return path + ": byte " + std::to_string(problem.byte) + ": " + problem.message;
    return messageAt(path, problem.line, problem.column, problem.message);
}
