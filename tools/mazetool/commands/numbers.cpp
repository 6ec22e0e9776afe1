// Strict number parsing for option values and operands.
#include "tools/mazetool/commands/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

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
    // strtod also reads leading spaces, hexadecimal and "inf"; a value on
    // the command line is a plain decimal.
    if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string::npos)
        return false;
    char* end = nullptr;
    const double parsed = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

std::string formatNumber(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}
