// The algorithm table's rows, in the order --help lists them.
#include "tools/mazetool/generators/algorithm.h"

#include <cstring>

// The rows no other file names: each is defined in its carver's file.
extern const Algorithm kruskalAlgorithm;
extern const Algorithm primAlgorithm;
extern const Algorithm ellerAlgorithm;
extern const Algorithm growingTreeAlgorithm;
extern const Algorithm huntAndKillAlgorithm;
extern const Algorithm sidewinderAlgorithm;
extern const Algorithm binaryTreeAlgorithm;
extern const Algorithm divisionAlgorithm;
extern const Algorithm aldousBroderAlgorithm;

const std::vector<const Algorithm*>& algorithms()
{
    // Built on the first call and shared by every later one. It holds only addresses, so filling
    // it reads none of the rows, whichever file defines them. The order matters:
    // defaultAlgorithmChoice() takes its name from the first entry.
    static const std::vector<const Algorithm*> rows = {
        &backtrackerAlgorithm,
        &kruskalAlgorithm,
        &wilsonAlgorithm,
        &primAlgorithm,
        &ellerAlgorithm,
        &growingTreeAlgorithm,
        &huntAndKillAlgorithm,
        &sidewinderAlgorithm,
        &binaryTreeAlgorithm,
        &divisionAlgorithm,
        &aldousBroderAlgorithm,
        &contestAlgorithm,
    };
    return rows;
}

// Compares whole names, case included, so "Wilson" does not find "wilson"; `name` must not be
// null, since strcmp reads it.
const Algorithm* findAlgorithm(const char* name)
{
    for (const Algorithm* algorithm : algorithms()) {
        if (std::strcmp(algorithm->name, name) == 0)
            return algorithm;
    }
    return nullptr;
}

std::string refusalOf(const Algorithm& algorithm, long long rows, long long cols)
{
    // A row without a refusal function accepts every size. The contest row has one: 4 x 6 gives an
    // empty string, 5 x 6 a message because 5 is odd.
    return algorithm.refusal != nullptr ? algorithm.refusal(rows, cols) : std::string();
}

std::string defaultAlgorithmChoice()
{
    return std::string("--algorithm ") + algorithms().front()->name;
}
