// Finding the ends of whitespace runs and of words in a block of text, 16
// bytes at a time with SSE2 (a byte at a time elsewhere, settled at build
// time): endless blank input and 100 MB words are read at memory speed,
// in every build. Whitespace is the file's six separators.
#pragma once

#include <cstdint>

// The first byte in [p, end) that is not whitespace, or end. Adds the line
// ends passed over to `newlines` and points `lastNewline` at the last of
// them (leaving it alone when there is none).
const char* endOfWhitespacePortable(const char* p, const char* end, std::int64_t& newlines, const char*& lastNewline);
// The first whitespace byte in [p, end), or end.
const char* endOfWordPortable(const char* p, const char* end);

#if defined(__SSE2__)
#define MAZE_WHITESPACE_SCAN_SSE2 1
const char* endOfWhitespaceSse2(const char* p, const char* end, std::int64_t& newlines, const char*& lastNewline);
const char* endOfWordSse2(const char* p, const char* end);
#endif

inline const char* endOfWhitespace(const char* p, const char* end, std::int64_t& newlines, const char*& lastNewline)
{
#if defined(MAZE_WHITESPACE_SCAN_SSE2)
    return endOfWhitespaceSse2(p, end, newlines, lastNewline);
#else
    return endOfWhitespacePortable(p, end, newlines, lastNewline);
#endif
}

inline const char* endOfWord(const char* p, const char* end)
{
#if defined(MAZE_WHITESPACE_SCAN_SSE2)
    return endOfWordSse2(p, end);
#else
    return endOfWordPortable(p, end);
#endif
}
