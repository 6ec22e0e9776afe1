// The cell run decoder with SSE2, twelve cells (60 bytes) at a time (see
// cell_run.h). Each window is checked whole with a few compares: bytes
// 5k..5k+3 above ' ', byte 5k+4 a space or a line end. The walls become a
// bit mask ('0' bytes), and each pair of cells is one lookup in a table of
// the 1024 ten-bit patterns. What is left near the end of the text, or past
// a window that does not fit the layout, goes to the portable decoder.
#include "maze/loader/cell_run.h"

#if defined(MAZE_CELL_RUN_SSE2)

#include <emmintrin.h>

#include <array>
#include <cstdint>
#include <cstring>

namespace {

constexpr int windowCells = 12;
constexpr int windowBytes = 5 * windowCells; // 60; the loads cover 64
constexpr int loadBytes = 64;

// Two cells as 8 bytes in memory order (east, north, west, south, twice),
// from ten bits of the '0' mask: bit i is character i of the pair's text
// (bits 4 and 9, the separators, are never set).
constexpr std::array<std::uint64_t, 1024> pairTable = [] {
    std::array<std::uint64_t, 1024> table {};
    for (unsigned bits = 0; bits < 1024; ++bits) {
        std::uint64_t value = 0;
        for (unsigned cell = 0; cell < 2; ++cell) {
            const unsigned text = bits >> (5 * cell);
            const unsigned flags[4] = { (text >> 2) & 1U, (text >> 1) & 1U, text & 1U, (text >> 3) & 1U };
            for (unsigned b = 0; b < 4; ++b)
                value |= static_cast<std::uint64_t>(flags[b]) << (8 * (4 * cell + b));
        }
        table[bits] = value; // little-endian memory order, as on every SSE2 machine
    }
    return table;
}();

// Per load i of a window: `word` is 0xFF in the lanes where a word byte is
// due and 0 where a separator is; `spaced` is what min(byte, '!') gives in a
// window whose separators are all spaces ('!' for a word byte, ' ' between).
// Lanes past the window (60 to 63) are let through by `pastWindow`.
struct Layout {
    __m128i word[4];
    __m128i spaced[4];
    __m128i pastWindow;
};

Layout makeLayout()
{
    alignas(16) unsigned char word[loadBytes];
    alignas(16) unsigned char spaced[loadBytes];
    alignas(16) unsigned char past[16];
    for (int i = 0; i < loadBytes; ++i) {
        const bool due = i % 5 != 4 && i < windowBytes;
        word[i] = due ? 0xFF : 0;
        spaced[i] = due ? '!' : ' ';
    }
    for (int i = 0; i < 16; ++i)
        past[i] = 48 + i >= windowBytes ? 0xFF : 0;
    Layout layout {};
    for (std::size_t i = 0; i < 4; ++i) {
        layout.word[i] = _mm_load_si128(reinterpret_cast<const __m128i*>(word + 16 * i));
        layout.spaced[i] = _mm_load_si128(reinterpret_cast<const __m128i*>(spaced + 16 * i));
    }
    layout.pastWindow = _mm_load_si128(reinterpret_cast<const __m128i*>(past));
    return layout;
}

// The full test of a window, line ends allowed between words: returns
// whether it fits, and sets bit k of `lineEnds` for a '\n' at byte k.
bool fitsWithLineEnds(const __m128i (&bytes)[4], const Layout& layout, std::uint64_t& lineEnds)
{
    const __m128i space = _mm_set1_epi8(' ');
    const __m128i newline = _mm_set1_epi8('\n');
    const __m128i bang = _mm_set1_epi8('!');
    __m128i fits = _mm_set1_epi8(static_cast<char>(0xFF));
    lineEnds = 0;
    for (int i = 0; i < 4; ++i) {
        const __m128i v = bytes[i];
        const __m128i isWord = _mm_cmpeq_epi8(_mm_min_epu8(v, bang), bang); // above ' '
        const __m128i isNewline = _mm_cmpeq_epi8(v, newline);
        const __m128i isSeparator = _mm_or_si128(_mm_cmpeq_epi8(v, space), isNewline);
        const __m128i due = layout.word[i];
        __m128i ok = _mm_or_si128(_mm_and_si128(isWord, due), _mm_andnot_si128(due, isSeparator));
        if (i == 3)
            ok = _mm_or_si128(ok, layout.pastWindow);
        fits = _mm_and_si128(fits, ok);
        lineEnds |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(isNewline))) << (16 * i);
    }
    lineEnds &= (std::uint64_t(1) << windowBytes) - 1;
    return _mm_movemask_epi8(fits) == 0xFFFF;
}

} // namespace

CellRun decodeCellRunSse2(const char* text, const char* end, Cell* cells, std::size_t most)
{
    static const Layout layout = makeLayout();
    const __m128i zeroChar = _mm_set1_epi8('0');
    const __m128i bang = _mm_set1_epi8('!');
    const __m128i allOnes = _mm_set1_epi8(static_cast<char>(0xFF));

    CellRun run;
    const char* p = text;
    while (end - p >= loadBytes && most - run.cells >= windowCells) {
        __m128i bytes[4];
        __m128i fits = allOnes;
        std::uint64_t walls = 0;
#pragma GCC unroll 4
        for (std::size_t i = 0; i < 4; ++i) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
            bytes[i] = v;
            // Nearly every window: word bytes where due and spaces between.
            const __m128i spaced = _mm_cmpeq_epi8(_mm_min_epu8(v, bang), layout.spaced[i]);
            fits = _mm_and_si128(fits, i == 3 ? _mm_or_si128(spaced, layout.pastWindow) : spaced);
            walls |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, zeroChar))))
                << (16 * i);
        }
        if (_mm_movemask_epi8(fits) != 0xFFFF) {
            // A line end (one a grid row), or the layout ends here.
            std::uint64_t lineEnds = 0;
            if (!fitsWithLineEnds(bytes, layout, lineEnds))
                break;
            for (; lineEnds != 0; lineEnds &= lineEnds - 1) {
                ++run.newlines;
                run.newlineBefore = run.lastNewline;
                run.lastNewline = p + __builtin_ctzll(lineEnds);
            }
        }
        Cell* out = cells + run.cells;
#pragma GCC unroll 6
        for (std::size_t pair = 0; pair < windowCells / 2; ++pair) {
            const std::uint64_t two = pairTable[(walls >> (10 * pair)) & 0x3FFU];
            std::memcpy(out + 2 * pair, &two, sizeof two);
        }
        run.cells += windowCells;
        p += windowBytes;
    }
    const CellRun rest = decodeCellRunPortable(p, end, cells + run.cells, most - run.cells);
    run.cells += rest.cells;
    run.newlines += rest.newlines;
    if (rest.lastNewline != nullptr) {
        run.newlineBefore = rest.newlineBefore != nullptr ? rest.newlineBefore : run.lastNewline;
        run.lastNewline = rest.lastNewline;
    }
    return run;
}

#endif
