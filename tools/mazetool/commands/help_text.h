// What --help and the usage lines say, made from the commands' tables.
#pragma once

#include "tools/mazetool/commands/commands.h"

#include <string>

// "gen ROWS COLS [--algorithm NAME] [--seed N] ... [-o FILE]"
std::string synopsis(const CommandSyntax& command);

// A command's usage, what it does, and every operand and option with its
// default and one line on what it does.
std::string commandHelp(const CommandSyntax& command);

// Every command's synopsis and summary, and the options of mazetool itself.
std::string summaryHelp();
