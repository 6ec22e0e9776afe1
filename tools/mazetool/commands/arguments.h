// Reading a command's words by its table of options: POSIX utility syntax
// with GNU long options. Each command describes its operands and options
// once, in static tables (see commands.cpp and each command's file); the
// parser, --help and the bash completion are all made from them.
//
// The syntax read:
//   --name VALUE, --name=VALUE   a long option; an option of two values takes
//                                the second from the next word (--start=2 3)
//   -o VALUE, -oVALUE            a short option; short flags may be grouped
//   --                           every later word is an operand
//   -                            an operand (standard input or output)
//   -1, -2.5                     an operand: a dash then a digit is a
//                                negative number, since no option is a digit
// Options and operands may come in any order; a repeated option's last
// values stand. A value is taken as it is, whatever it starts with, so
// `--seed -h` gives --seed the word -h. --help and -h ask for help only
// where an option can stand.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// What an option's value may be: any word when both `accepts` and
// `choices` are empty, else a word `accepts` takes or one of `choices`.
struct ValueRule {
    bool (*accepts)(const std::string& word) = nullptr;
    // The values accepted, in words for the messages and --help:
    // "a whole number from 0 to 18446744073709551615". Made from `choices`
    // when null.
    const char* wants = nullptr;
    // The only words accepted (when `accepts` is null), space-separated;
    // the shell completes them.
    const char* choices = "";
    bool isPath = false; // the shell completes file names
};

struct OptionSyntax {
    const char* longName = nullptr; // "seed" for --seed; null when there is none
    char shortName = 0; // 'o' for -o; 0 when there is none
    // The names of its values as --help shows them ("N", "R C"); null for a
    // flag. Their count is the number of words the option takes.
    const char* valueNames = nullptr;
    const char* help = ""; // one line: what it does
    const char* defaultText = nullptr; // what holds without it; null for none
    ValueRule rule;
};

struct OperandSyntax {
    const char* name = ""; // "FILE", "ROWS"
    const char* help = "";
    bool optional = false; // only the last operands may be optional
    bool isPath = false;
};

// One command: its name, what it does in a line, and its tables.
struct CommandSyntax {
    const char* name = "";
    const char* summary = "";
    std::vector<OperandSyntax> operands;
    std::vector<OptionSyntax> options;
};

// The option's name as the user writes it: "--seed", or "-o" when it has
// no long name.
std::string optionName(const OptionSyntax& option);
std::size_t valueCount(const OptionSyntax& option);
std::vector<std::string> choiceList(const ValueRule& rule);
// The values accepted, in words: `wants`, or "a, b or c" from the choices.
std::string wantedText(const ValueRule& rule);
// Whether `name` ("--output" or "-o") names `option`.
bool isNamed(const OptionSyntax& option, const std::string& name);

// The words of a command after reading: operands in order, and the last
// values of each option given.
struct ParsedArguments {
    struct Given {
        const OptionSyntax* option = nullptr;
        std::vector<std::string> values;
    };
    std::vector<std::string> operands;
    std::vector<Given> given; // in the order given

    // By either of its names: whether it was given, and its last values.
    bool has(const std::string& name) const;
    // The i-th value of the last time `name` was given; `otherwise` when it
    // was not given.
    std::string value(const std::string& name, std::size_t i = 0, const std::string& otherwise = std::string()) const;
};

struct CommandLineReading {
    ParsedArguments arguments;
    bool help = false; // --help or -h stood where an option can
    std::string problem; // the first wrong word's message; empty when all are fine
};

// Reads `words` (those after the command's name) by `command`'s tables.
// Stops at the first wrong word, or at a request for help, before which
// every word was fine. Values are checked by their rule as they are read.
CommandLineReading readCommandLine(const CommandSyntax& command, const std::vector<std::string>& words);
