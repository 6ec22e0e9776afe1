// mazetool's own options and the choice of command.
#include "tools/mazetool/commands/invocation.h"

#include "tools/mazetool/commands/help_text.h"

namespace {

Invocation printing(std::string text)
{
    Invocation invocation;
    invocation.action = Invocation::Action::print;
    invocation.text = std::move(text);
    return invocation;
}

Invocation failing(std::string problem, const Subcommand* command)
{
    Invocation invocation;
    invocation.problem = std::move(problem);
    invocation.usage = usageAfterProblem(command);
    return invocation;
}

// mazetool --help and the others of its own options: each stands alone.
Invocation ownOption(const std::vector<std::string>& words)
{
    const std::string& word = words[0];
    for (const ProgramOption& option : programOptions()) {
        for (const char* name : option.names) {
            if (word != name)
                continue;
            if (words.size() > 1)
                return failing(word + " takes nothing after it, not '" + words[1] + "'", nullptr);
            return printing(option.text());
        }
    }
    return failing("unknown option '" + word + "'", nullptr);
}

} // namespace

std::string usageAfterProblem(const Subcommand* command)
{
    if (command == nullptr)
        return "usage: mazetool COMMAND [ARGUMENT]...\nTry 'mazetool --help'.\n";
    return "usage: mazetool " + synopsis(command->syntax) + "\nTry 'mazetool help " + command->syntax.name + "'.\n";
}

Invocation readInvocation(const std::vector<std::string>& words)
{
    // "mazetool -- gen ..." ends mazetool's own options before the command.
    const bool ended = !words.empty() && words[0] == "--";
    const auto name = words.begin() + (ended ? 1 : 0);
    if (name == words.end())
        return failing("needs a COMMAND", nullptr);
    if (!ended && name->size() > 1 && (*name)[0] == '-')
        return ownOption(words);
    const Subcommand* command = findSubcommand(*name);
    if (command == nullptr)
        return failing("unknown command '" + *name + "'", nullptr);
    CommandLineReading reading = readCommandLine(command->syntax, std::vector<std::string>(name + 1, words.end()));
    if (!reading.problem.empty())
        return failing(std::string(command->syntax.name) + ": " + reading.problem, command);
    if (reading.help)
        return printing(commandHelp(command->syntax));
    Invocation invocation;
    invocation.action = Invocation::Action::run;
    invocation.command = command;
    invocation.arguments = std::move(reading.arguments);
    return invocation;
}
