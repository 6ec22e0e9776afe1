// Strict reading of numbers from the command line: the whole word must be
// the number, decimal only, so that "010" means ten as a person expects.
#pragma once

#include <cstdint>
#include <string>

bool parseInteger(const std::string& text, long long low, long long high, long long& value);
bool parseUnsigned(const std::string& text, std::uint64_t& value);
bool parseReal(const std::string& text, double& value); // finite
