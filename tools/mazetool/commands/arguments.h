// Reading a subcommand's arguments: the words in order, a table of the
// options it takes, and strict numbers, with a message for the first thing
// that is wrong.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Arguments {
public:
    explicit Arguments(std::vector<std::string> words)
        : words_(std::move(words))
    {
    }

    bool done() const { return next_ >= words_.size(); }
    std::string take() { return words_[next_++]; }

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

// Looks at one word as it is read: empty when it is fine, else the message.
using WordCheck = std::function<std::string(const std::string& word)>;

// One option of a subcommand: `flag` is set when it is given, and the
// `words` words after it go to value[0], value[1], ... and through `check`.
// A repeated option's last words stand.
struct Option {
    const char* name = "";
    std::string* value = nullptr;
    bool* flag = nullptr;
    WordCheck check = nullptr;
    std::size_t words = 1; // 0 for a flag
};

// Reads all the words: the options named in `options`, and every other word
// through `operand`, except that a word starting with '-' (but not "-"
// alone) is an unknown option. Stops at the first wrong word and returns
// its message; empty when all are fine.
std::string readArguments(
    Arguments& args, const std::vector<Option>& options, const WordCheck& operand);

// The same for a subcommand that reads one FILE, which goes to `path`.
std::string readFileArguments(
    Arguments& args, const std::vector<Option>& options, std::string& path);

// Decimal numbers only, so that "010" means ten here as a person expects.
bool parseInteger(const std::string& text, long long low, long long high, long long& value);
bool parseUnsigned(const std::string& text, std::uint64_t& value);
bool parseReal(const std::string& text, double& value); // finite
