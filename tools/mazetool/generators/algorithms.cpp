// The algorithm table's rows, in the order --help lists them.
#include "tools/mazetool/generators/algorithm.h"

const std::vector<const Algorithm*>& algorithms()
{
    static const std::vector<const Algorithm*> rows = {
        &backtrackerAlgorithm,
        &kruskalAlgorithm,
        &wilsonAlgorithm,
    };
    return rows;
}

std::string refusalOf(const Algorithm& algorithm, long long rows, long long cols)
{
    return algorithm.refusal != nullptr ? algorithm.refusal(rows, cols) : std::string();
}

std::string otherAlgorithms(const Algorithm& algorithm)
{
    std::vector<const char*> names;
    for (const Algorithm* each : algorithms()) {
        if (each != &algorithm && each->refusal == nullptr)
            names.push_back(each->name);
    }
    std::string text = "--algorithm";
    for (std::size_t i = 0; i < names.size(); ++i)
        text += std::string(i == 0 ? " " : i + 1 == names.size() ? " or " : ", ") + names[i];
    return text;
}
