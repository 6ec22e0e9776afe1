// Strict number parsing: the whole word must be the number.
#include "tools/mazetool/command_line.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

// The next word is taken whatever it looks like, even one with a leading dash. At the end of the
// words `target` keeps its old contents, and setProblem keeps an earlier message if there is one.
bool Arguments::value(const std::string& option, std::string& target)
{
    if (done()) {
        setProblem("option " + option + " needs a value");
        return false;
    }
    target = take();
    return true;
}

bool looksLikeOption(const std::string& word)
{
    return word.size() > 1 && word[0] == '-';
}

bool parseInteger(const std::string& text, long long low, long long high, long long& value)
{
    long long parsed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, parsed);
    // The range covers the type's limits too, as a number too big for long long comes back as an
    // error. "12x" stops at the x, short of `end`, and is refused.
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
    // For an unsigned type from_chars takes no minus sign, so "-1" is refused, not wrapped round.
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
    // Words such as "inf" and "nan", and numbers that overflow to infinity, are refused here.
    if (end != text.c_str() + text.size() || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}
