// Reading mazetool's whole command line: the command, or mazetool's own
// options (--help, --version), and the command's words by its table. Does
// no command's work, so the argument fuzz target can run it on any words.
#pragma once

#include "tools/mazetool/commands/commands.h"

#include <string>
#include <vector>

struct Invocation {
    enum class Action {
        run, // run `command` with `arguments`
        print, // print `text` on stdout; status 0
        fail, // `problem` on stderr, then `usage`; status 2
    };
    Action action = Action::fail;
    const Subcommand* command = nullptr;
    ParsedArguments arguments;
    std::string text;
    std::string problem;
    std::string usage; // the lines after the problem: a synopsis and where to learn more
};

// `words` are the arguments after the program's name.
Invocation readInvocation(const std::vector<std::string>& words);

// The usage lines told after a wrong argument of `command`, or of mazetool
// itself when it is null.
std::string usageAfterProblem(const Subcommand* command);
