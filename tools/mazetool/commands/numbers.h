// Strict reading of numbers from the command line: the whole word must be
// the number, decimal only, so that "010" means ten as a person expects.
#pragma once

#include <cstdint>
#include <string>

bool parseInteger(const std::string& text, long long low, long long high, long long& value);
bool parseUnsigned(const std::string& text, std::uint64_t& value);
bool parseReal(const std::string& text, double& value); // finite

// `value` as a person writes it: "0", "0.5", "12.25" (at most six significant
// digits), for defaults in --help.
std::string formatNumber(double value);
