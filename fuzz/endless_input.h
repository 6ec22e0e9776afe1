// The fuzz input as the start of endless input: the input, then one byte
// repeated without end (whitespace, a digit, a word byte), so that the last
// item need not end. Read with an input limit, the items must come out
// exactly as from the same bytes cut at the limit and ended there, and the
// reader must say it reached the limit just when it asked for more.
#pragma once

#include <cstddef>
#include <cstdint>

// `hash` picks the repeated byte, the limit (anywhere up to 64 bytes past
// the input) and how many bytes each read hands out.
void checkEndlessInput(const std::uint8_t* data, std::size_t size, std::uint32_t hash);
