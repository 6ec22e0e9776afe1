// Usage lines and --help text from the option tables.
#include "tools/mazetool/commands/help_text.h"

#include <algorithm>

namespace {

// The name as a usage line shows it: "-o" rather than "--output".
std::string shortestName(const OptionSpec& option)
{
    if (option.shortName != 0)
        return std::string("-") + option.shortName;
    return optionName(option);
}

std::string withValues(const std::string& name, const OptionSpec& option)
{
    return option.valueNames == nullptr ? name : name + " " + option.valueNames;
}

// "  -o, --output FILE" and its help beside it, from `helpColumn` (or on the
// next line after a long name), wrapped to lines of at most 79 characters.
void addEntry(
    std::string& text, const std::string& name, const std::string& help, std::size_t helpColumn = 26)
{
    constexpr std::size_t lineWidth = 79;
    std::string line = "  " + name;
    if (line.size() + 2 > helpColumn) {
        text += line + "\n";
        line.clear();
    }
    line.resize(helpColumn, ' ');
    bool lineEmpty = true;
    std::size_t at = 0;
    while (at < help.size()) {
        std::size_t end = help.find(' ', at);
        if (end == std::string::npos)
            end = help.size();
        const std::string word = help.substr(at, end - at);
        if (!lineEmpty && line.size() + 1 + word.size() > lineWidth) {
            text += line + "\n";
            line.assign(helpColumn, ' ');
            lineEmpty = true;
        }
        line += (lineEmpty ? "" : " ") + word;
        lineEmpty = false;
        at = end + 1;
    }
    text += line + "\n";
}

std::string optionHelp(const OptionSpec& option)
{
    std::string help = option.help;
    if (option.rule.accepts != nullptr || *option.rule.choices != '\0')
        help += "; " + wantedText(option.rule);
    if (option.defaultText != nullptr)
        help += std::string(" (default: ") + option.defaultText + ")";
    return help;
}

std::string optionNames(const OptionSpec& option)
{
    std::string names;
    if (option.shortName != 0)
        names = std::string("-") + option.shortName;
    if (option.longName != nullptr)
        names += (names.empty() ? "--" : ", --") + std::string(option.longName);
    return withValues(names, option);
}

} // namespace

std::string synopsis(const CommandSpec& command)
{
    std::string text = command.name;
    for (const OperandSpec& operand : command.operands)
        text += operand.optional ? std::string(" [") + operand.name + "]" : std::string(" ") + operand.name;
    for (const OptionSpec& option : command.options)
        text += " [" + withValues(shortestName(option), option) + "]";
    return text;
}

std::string commandHelp(const CommandSpec& command)
{
    std::string text = "usage: mazetool " + synopsis(command) + "\n" + command.summary + "\n";
    if (!command.operands.empty()) {
        text += "\n";
        for (const OperandSpec& operand : command.operands)
            addEntry(text, operand.name, operand.help);
    }
    text += "\noptions:\n";
    for (const OptionSpec& option : command.options)
        addEntry(text, optionNames(option), optionHelp(option));
    addEntry(text, "-h, --help", "show this help and exit");
    text += "\nOptions and operands may come in any order; -- ends the options.\n"
            "--name=VALUE is --name VALUE, and -oFILE is -o FILE. See mazetool(1).\n";
    return text;
}

std::string summaryHelp()
{
    std::string text = "usage: mazetool COMMAND [ARGUMENT]...\n"
                       "       mazetool OPTION\n"
                       "Makes, checks, converts, solves and draws maze files for the maze viewer.\n"
                       "\ncommands:\n";
    for (const Subcommand* command : subcommands())
        addEntry(text, command->spec.name, command->spec.summary, 12);
    text += "\noptions:\n";
    for (const ProgramOption& option : programOptions()) {
        if (option.hidden)
            continue;
        std::string names;
        for (const char* name : option.names)
            names += (names.empty() ? "" : ", ") + std::string(name);
        addEntry(text, names, option.help);
    }
    text += "\nusage of each command:\n";
    for (const Subcommand* command : subcommands())
        text += "  mazetool " + synopsis(command->spec) + "\n";
    text += "\n'mazetool help COMMAND' or 'mazetool COMMAND --help' lists a command's options.\n"
            "Exit status: 0 good, 1 a warning (check: faults found; solve, render --solution:\n"
            "no path), 2 an error (wrong arguments, input that is no maze, output that\n"
            "cannot be written). See mazetool(1).\n";
    return text;
}
