// A message about a place in a text the tool reads, shown as
// "FILE:LINE:COLUMN: message" (or "FILE: message" without a place).
#pragma once

#include <cstdint>
#include <string>

struct TextProblem {
    std::int64_t line = 0; // 1-based; 0 when there is no place
    std::int64_t column = 0;
    std::string message;
};

std::string describe(const TextProblem& problem, const std::string& path);
