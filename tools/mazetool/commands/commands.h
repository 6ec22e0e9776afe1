// The subcommands of mazetool. Each reads the words after its name and
// returns the exit status.
#pragma once

#include "tools/mazetool/commands/arguments.h"

#include <string>

struct Subcommand {
    const char* name;
    const char* usage; // the synopsis after "mazetool "
    int (*run)(Arguments& args);
};

int runGen(Arguments& args);
int runCheck(Arguments& args);
int runConvert(Arguments& args);
int runSolve(Arguments& args);
int runRender(Arguments& args);

// The table of subcommands, ended by an entry with a null name.
const Subcommand* subcommands();

// Status 2, after "mazetool NAME: message" and the usage line on stderr.
int usageError(const char* name, const std::string& message);

// Status 2, after "mazetool: message" on stderr: a file that cannot be
// read or written.
int fileError(const std::string& message);

// Exit statuses shared by the subcommands.
constexpr int statusGood = 0;
constexpr int statusWarning = 1; // check found faults; solve found no path
constexpr int statusFailure = 2; // bad arguments, or input that is no maze
