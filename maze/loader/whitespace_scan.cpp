// Whitespace runs and words in a block (see whitespace_scan.h).
#include "maze/loader/whitespace_scan.h"

#include "maze/loader/whitespace.h"

#if defined(MAZE_WHITESPACE_SCAN_SSE2)
#include <emmintrin.h>
#endif

const char* endOfWhitespacePortable(const char* p, const char* end, std::int64_t& newlines, const char*& lastNewline)
{
    for (; p != end && isWhitespace(*p); ++p) {
        if (*p == '\n') {
            ++newlines;
            lastNewline = p;
        }
    }
    return p;
}

const char* endOfWordPortable(const char* p, const char* end)
{
    while (p != end && !isWhitespace(*p))
        ++p;
    return p;
}

#if defined(MAZE_WHITESPACE_SCAN_SSE2)

namespace {

// Bit i set where byte i of the 16 at `p` is whitespace; bit i of
// `newlineBits` where it is '\n'. '\t' to '\r' are the bytes 9 to 13.
unsigned whitespaceBits(const char* p, unsigned& newlineBits)
{
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i isNewline = _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'));
    const __m128i fromTab = _mm_sub_epi8(v, _mm_set1_epi8('\t'));
    // Bytes 9 to 13 are 0 to 4 after the subtraction: below 5, unsigned.
    const __m128i tabToReturn = _mm_cmpeq_epi8(_mm_min_epu8(fromTab, _mm_set1_epi8(4)), fromTab);
    const __m128i isWhite = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(' ')), tabToReturn);
    newlineBits = static_cast<unsigned>(_mm_movemask_epi8(isNewline));
    return static_cast<unsigned>(_mm_movemask_epi8(isWhite));
}

} // namespace

const char* endOfWhitespaceSse2(const char* p, const char* end, std::int64_t& newlines, const char*& lastNewline)
{
    while (end - p >= 16) {
        unsigned newlineBits = 0;
        const unsigned white = whitespaceBits(p, newlineBits);
        const unsigned run = white == 0xFFFFU ? 16 : static_cast<unsigned>(__builtin_ctz(~white));
        newlineBits &= (1U << run) - 1U; // only those before the first word byte
        if (newlineBits != 0) {
            newlines += __builtin_popcount(newlineBits);
            lastNewline = p + (31 - __builtin_clz(newlineBits));
        }
        p += run;
        if (run < 16)
            return p;
    }
    return endOfWhitespacePortable(p, end, newlines, lastNewline);
}

const char* endOfWordSse2(const char* p, const char* end)
{
    while (end - p >= 16) {
        unsigned newlineBits = 0;
        const unsigned white = whitespaceBits(p, newlineBits);
        if (white != 0)
            return p + __builtin_ctz(white);
        p += 16;
    }
    return endOfWordPortable(p, end);
}

#endif
