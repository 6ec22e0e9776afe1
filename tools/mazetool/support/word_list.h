// Lists in messages and help: "a", "a or b", "a, b or c" (or "and").
#pragma once

#include <string>
#include <vector>

// The words joined by ", " and, before the last, `last` (" or ", " and ").
inline std::string wordList(const std::vector<std::string>& words, const char* last)
{
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0)
            text += i + 1 == words.size() ? last : ", ";
        text += words[i];
    }
    return text;
}
