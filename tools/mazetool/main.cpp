// mazetool: makes, checks, converts, solves and draws maze files for the
// maze viewer, with the viewer's own loader and movement rules.
#include "common/standard_streams.h"
#include "common/version.h"
#include "tools/mazetool/commands/commands.h"

#include <cstring>
#include <iostream>

namespace {

void printUsage(std::ostream& out)
{
    out << "usage: mazetool COMMAND ARGUMENTS\n";
    for (const Subcommand* command = subcommands(); command->name != nullptr; ++command)
        out << "       mazetool " << command->usage << '\n';
    out << "See mazetool(1).\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (!openStandardStreams())
        return statusFailure;
    if (argc >= 2 && (std::strcmp(argv[1], "--version") == 0 || std::strcmp(argv[1], "version") == 0)) {
        std::cout << "mazetool " << mazeVersion << '\n' << std::flush;
        return std::cout ? statusGood : fileError("cannot write to standard output");
    }
    if (argc < 2) {
        printUsage(std::cerr);
        return statusFailure;
    }
    const char* name = argv[1];
    if (std::strcmp(name, "--help") == 0 || std::strcmp(name, "-h") == 0
        || std::strcmp(name, "help") == 0) {
        printUsage(std::cout);
        return statusGood;
    }
    for (const Subcommand* command = subcommands(); command->name != nullptr; ++command) {
        if (std::strcmp(command->name, name) != 0)
            continue;
        std::vector<std::string> words(argv + 2, argv + argc);
        for (const std::string& word : words) {
            if (word == "--help" || word == "-h") {
                std::cout << "usage: mazetool " << command->usage << '\n';
                return statusGood;
            }
        }
        Arguments args(std::move(words));
        return command->run(args);
    }
    std::cerr << "mazetool: unknown command '" << name << "'\n";
    printUsage(std::cerr);
    return statusFailure;
}
