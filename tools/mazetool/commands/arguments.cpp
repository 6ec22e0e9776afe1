// The table-driven reading of options, and strict number parsing: the
// whole word must be the number.
#include "tools/mazetool/commands/arguments.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

bool looksLikeOption(const std::string& word)
{
    return word.size() > 1 && word[0] == '-';
}

} // namespace

std::string readArguments(
    Arguments& args, const std::vector<Option>& options, const WordCheck& operand)
{
    while (!args.done()) {
        const std::string word = args.take();
        const auto named = std::find_if(options.begin(), options.end(),
            [&word](const Option& option) { return word == option.name; });
        if (named == options.end()) {
            if (looksLikeOption(word))
                return "unknown option '" + word + "'";
            std::string problem = operand(word);
            if (!problem.empty())
                return problem;
            continue;
        }
        if (named->flag != nullptr)
            *named->flag = true;
        for (std::size_t i = 0; i < named->words; ++i) {
            if (args.done())
                return "option " + word + " needs a value";
            const std::string value = args.take();
            if (named->value != nullptr)
                named->value[i] = value;
            std::string problem = named->check ? named->check(value) : "";
            if (!problem.empty())
                return problem;
        }
    }
    return "";
}

std::string readFileArguments(
    Arguments& args, const std::vector<Option>& options, std::string& path)
{
    // An empty word names no FILE: the next word may still be the one.
    const std::string problem = readArguments(args, options, [&path](const std::string& word) {
        if (!path.empty())
            return std::string("takes one FILE");
        path = word;
        return std::string();
    });
    if (!problem.empty())
        return problem;
    return path.empty() ? "needs a FILE" : "";
}

bool parseInteger(const std::string& text, long long low, long long high, long long& value)
{
    long long parsed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, parsed);
    if (text.empty() || error != std::errc() || stop != end || parsed < low || parsed > high)
        return false;
    value = parsed;
    return true;
}

bool parseUnsigned(const std::string& text, std::uint64_t& value)
{
    std::uint64_t parsed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, parsed);
    if (text.empty() || error != std::errc() || stop != end)
        return false;
    value = parsed;
    return true;
}

bool parseReal(const std::string& text, double& value)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    const double parsed = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}
