// Usage lines and --help text from the option tables.
#include "tools/mazetool/commands/help_text.h"

#include <algorithm>

namespace {

// The name as a usage line shows it: "-o" rather than "--output".
std::string shortestName(const OptionSyntax& option)
{
    if (option.shortName != 0)
        return std::string("-") + option.shortName;
    return optionName(option);
}

std::string withValues(const std::string& name, const OptionSyntax& option)
{
    if (option.valueNames == nullptr)
        return name;
    return name + " " + option.valueNames + (option.wholeValue != nullptr ? std::string("|") + option.wholeValue : "");
}

constexpr std::size_t lineWidth = 79;

// `line` (already begun) followed by `words`, wrapped to lines of at most
// lineWidth characters, each further line indented by `indent`.
std::string wrapWords(std::string line, const std::string& words, std::size_t indent)
{
    std::string text;
    bool lineEmpty = line.empty() || line.back() == ' ';
    std::size_t at = 0;
    while (at < words.size()) {
        std::size_t end = words.find(' ', at);
        if (end == std::string::npos)
            end = words.size();
        const std::string word = words.substr(at, end - at);
        if (!lineEmpty && line.size() + 1 + word.size() > lineWidth) {
            text += line + "\n";
            line.assign(indent, ' ');
            lineEmpty = true;
        }
        line += (lineEmpty ? "" : " ") + word;
        lineEmpty = false;
        at = end + 1;
    }
    return text + line + "\n";
}

// "  -o, --output FILE" and its help beside it, from `helpColumn` (or on the
// next line after a long name).
void addEntry(std::string& text, const std::string& name, const std::string& help, std::size_t helpColumn = 26)
{
    std::string line = "  " + name;
    if (line.size() + 2 > helpColumn) {
        text += line + "\n";
        line.clear();
    }
    line.resize(helpColumn, ' ');
    text += wrapWords(line, help, helpColumn);
}

// `lead` and the synopsis after it, broken before a " [" where a line would
// pass 79 characters, each further line indented under the first word.
std::string wrappedSynopsis(const std::string& lead, const std::string& synopsisText)
{
    const std::size_t indent = lead.size() + synopsisText.find(' ') + 1;
    std::string text = lead;
    std::size_t lineStart = 0;
    std::size_t at = 0;
    while (at < synopsisText.size()) {
        std::size_t next = synopsisText.find(" [", at + 1);
        if (next == std::string::npos)
            next = synopsisText.size();
        const std::string piece = synopsisText.substr(at, next - at);
        if (text.size() - lineStart + piece.size() > lineWidth && at > 0) {
            text += "\n" + std::string(indent - 1, ' ');
            lineStart = text.size() - (indent - 1);
        }
        text += piece;
        at = next;
    }
    return text + "\n";
}

std::string optionHelp(const OptionSyntax& option)
{
    std::string help = option.help;
    if (option.valueNames != nullptr && !option.rule.isPath)
        help += "; " + wantedText(option.rule);
    if (!option.defaultText.empty())
        help += " (default: " + option.defaultText + ")";
    return help;
}

std::string optionNames(const OptionSyntax& option)
{
    std::string names;
    if (option.shortName != 0)
        names = std::string("-") + option.shortName;
    if (option.longName != nullptr)
        names += (names.empty() ? "--" : ", --") + std::string(option.longName);
    return withValues(names, option);
}

} // namespace

std::string synopsis(const CommandSyntax& command)
{
    std::string text = command.name;
    for (const OperandSyntax& operand : command.operands)
        text += operand.optional ? std::string(" [") + operand.name + "]" : std::string(" ") + operand.name;
    for (const OptionSyntax& option : command.options)
        text += " [" + withValues(shortestName(option), option) + "]";
    return text;
}

std::string commandHelp(const CommandSyntax& command)
{
    std::string text = wrappedSynopsis("usage: mazetool ", synopsis(command)) + wrapWords("", command.summary, 0);
    if (!command.operands.empty()) {
        text += "\n";
        for (const OperandSyntax& operand : command.operands)
            addEntry(text, operand.name, operand.help);
    }
    text += "\noptions:\n";
    for (const OptionSyntax& option : command.options)
        addEntry(text, optionNames(option), optionHelp(option));
    addEntry(text, "-h, --help", "show this help and exit");
    // The spellings of a value, shown only where the command has such options.
    const auto takesValue = [](const OptionSyntax& option) { return option.valueNames != nullptr; };
    const bool longValue = std::any_of(command.options.begin(), command.options.end(),
        [&](const OptionSyntax& option) { return takesValue(option) && option.longName != nullptr; });
    const auto shortValue = std::find_if(command.options.begin(), command.options.end(),
        [&](const OptionSyntax& option) { return takesValue(option) && option.shortName != 0; });
    text += "\nOptions and operands may come in any order; -- ends the options.\n";
    if (longValue)
        text += "--name=VALUE is --name VALUE";
    if (shortValue != command.options.end()) {
        const std::string name = std::string("-") + shortValue->shortName;
        text += std::string(longValue ? ", and " : "") + name + shortValue->valueNames + " is " + name + " "
            + shortValue->valueNames;
    }
    if (longValue || shortValue != command.options.end())
        text += ".\n";
    return text + "See mazetool(1).\n";
}

std::string summaryHelp()
{
    std::string text = "usage: mazetool COMMAND [ARGUMENT]...\n"
                       "       mazetool OPTION\n"
                       "Makes, checks, converts, solves and draws maze files for the maze viewer.\n"
                       "\ncommands:\n";
    for (const Subcommand* command : subcommands())
        addEntry(text, command->syntax.name, command->syntax.summary, 12);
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
        text += wrappedSynopsis("  mazetool ", synopsis(command->syntax));
    text += "\n'mazetool help COMMAND' or 'mazetool COMMAND --help' lists a command's options.\n"
            "Exit status: 0 good; 1 a warning (check found faults, solve or render\n"
            "--solution found no path); 2 an error (wrong arguments, input that is no\n"
            "maze, output that cannot be written). See mazetool(1).\n";
    return text;
}
