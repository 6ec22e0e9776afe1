// The subcommand table, what the commands share, and help and version.
#include "tools/mazetool/commands/commands.h"

#include "common/version.h"
#include "tools/mazetool/commands/completion.h"
#include "tools/mazetool/commands/help_text.h"
#include "tools/mazetool/commands/messages.h"

#include <iostream>

const std::vector<const Subcommand*>& subcommands()
{
    static const std::vector<const Subcommand*> all = { &genCommand(), &checkCommand(), &convertCommand(),
        &solveCommand(), &renderCommand(), &helpCommand(), &versionCommand() };
    return all;
}

const std::vector<ProgramOption>& programOptions()
{
    static const std::vector<ProgramOption> all = {
        { { "-h", "--help" }, "show this help and exit", false, summaryHelp },
        { { "--version" }, "show the version and exit", false, versionText },
        { { "--completion-script" }, "print the bash completion", true, completionScript },
    };
    return all;
}

const Subcommand* findSubcommand(const std::string& name)
{
    for (const Subcommand* command : subcommands()) {
        if (name == command->syntax.name)
            return command;
    }
    return nullptr;
}

std::string versionText()
{
    return std::string("mazetool ") + mazeVersion + "\n";
}

int fileError(const std::string& message)
{
    printError(message);
    return statusFailure;
}

namespace {

int runHelp(const ParsedArguments& args, Stage stage)
{
    const Subcommand* about = nullptr;
    if (!args.operands.empty()) {
        about = findSubcommand(args.operands[0]);
        if (about == nullptr)
            throw UsageProblem("unknown command '" + args.operands[0] + "'");
    }
    if (stage == Stage::readOnly)
        return statusGood;
    std::cout << (about == nullptr ? summaryHelp() : commandHelp(about->syntax));
    return statusGood;
}

int runVersion(const ParsedArguments& /*args*/, Stage stage)
{
    if (stage == Stage::all)
        std::cout << versionText();
    return statusGood;
}

} // namespace

const Subcommand& helpCommand()
{
    static const Subcommand command
        = { { "help", "Shows the usage of mazetool, or every option of one COMMAND.",
                { { "COMMAND", "the command to explain (default: all of them, in brief)", true } }, {} },
              runHelp };
    return command;
}

const Subcommand& versionCommand()
{
    static const Subcommand command
        = { { "version", "Shows the version of mazetool, as --version does.", {}, {} }, runVersion };
    return command;
}
