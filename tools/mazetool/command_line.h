// Reading a subcommand's arguments: the words in order, option values and
// numbers, with a message for the first thing that is wrong.
#pragma once

#include <cstdint>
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

    // The value that must follow `option`; false (with problem() set) when
    // the words end first.
    bool value(const std::string& option, std::string& target);

    void setProblem(std::string problem)
    {
        if (problem_.empty())
            problem_ = std::move(problem);
    }
    const std::string& problem() const { return problem_; }

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
    std::string problem_;
};

// A word that starts with '-' and is more than "-".
bool looksLikeOption(const std::string& word);

// Decimal numbers only, so that "010" means ten here as a person expects.
bool parseInteger(const std::string& text, long long low, long long high, long long& value);
bool parseUnsigned(const std::string& text, std::uint64_t& value);
bool parseReal(const std::string& text, double& value); // finite
