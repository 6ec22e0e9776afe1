// The subcommand table and the messages for wrong arguments.
#include "tools/mazetool/commands/commands.h"

#include <cstring>
#include <iostream>

const Subcommand* subcommands()
{
    static const Subcommand table[] = {
        {"gen",
            "gen ROWS COLS [--algorithm backtracker|kruskal|wilson] [--seed N] [--braid P] "
            "[--start R C] [--goal R C] [-o FILE]",
            runGen},
        {"check", "check FILE", runCheck},
        {"convert", "convert FILE [--from posts | --to posts] [-o OUT]", runConvert},
        {"solve", "solve FILE [--format cells|posts] [-o OUT]", runSolve},
        {"render", "render FILE [-o OUT.svg] [--solution] [--cell PIXELS]", runRender},
        {nullptr, nullptr, nullptr},
    };
    return table;
}

int usageError(const char* name, const std::string& message)
{
    std::cerr << "mazetool " << name << ": " << message << '\n';
    for (const Subcommand* command = subcommands(); command->name != nullptr; ++command) {
        if (std::strcmp(command->name, name) == 0)
            std::cerr << "usage: mazetool " << command->usage << '\n';
    }
    return statusFailure;
}

int fileError(const std::string& message)
{
    std::cerr << "mazetool: " << message << '\n';
    return statusFailure;
}
