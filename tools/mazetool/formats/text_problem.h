// A message about a place in an input the tool reads, shown as
// "FILE:LINE:COLUMN: message" in a text, "FILE: byte N: message" in a
// binary map, or "FILE: message" without a place.
#pragma once

#include <cstdint>
#include <string>

struct TextProblem {
    std::int64_t line = 0; // 1-based; 0 when there is no place
    std::int64_t column = 0;
    std::string message;
    std::int64_t byte = -1; // the offset in a binary map; -1 when none
};

std::string describe(const TextProblem& problem, const std::string& path);
