// A hash of bytes in the order they came, whatever pieces they came in, to
// tell whether a second reading of a file gave the bytes of the first.
#pragma once

#include <cstddef>
#include <cstdint>

// Equal hashes (and counts) tell that a second read gave the bytes of the
// first, but for a chance of one in 2^64 that other bytes hash the same.
class ContentHash {
public:
    void add(const char* data, std::size_t size);
    // The hash so far, the bytes of an unfinished word included.
    std::uint64_t value() const;

private:
    void mix(std::uint64_t word);

    std::uint64_t hash_ = 0;
    char tail_[8] = {}; // the bytes of a word not yet whole
    std::size_t tailSize_ = 0;
};
