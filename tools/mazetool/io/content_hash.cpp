// Mixing 64-bit words into the hash (see content_hash.h).
#include "tools/mazetool/io/content_hash.h"

#include <cstring>

void ContentHash::add(const char* data, std::size_t size)
{
    while (tailSize_ > 0 && size > 0) {
        tail_[tailSize_++] = *data++;
        --size;
        if (tailSize_ == sizeof tail_) {
            std::uint64_t word = 0;
            std::memcpy(&word, tail_, sizeof word);
            mix(word);
            tailSize_ = 0;
        }
    }
    if (size == 0)
        return; // what is left of a word stays in the tail
    for (; size >= sizeof(std::uint64_t); data += sizeof(std::uint64_t), size -= sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, data, sizeof word);
        mix(word);
    }
    std::memcpy(tail_, data, size);
    tailSize_ = size;
}

std::uint64_t ContentHash::value() const
{
    ContentHash finished = *this;
    std::uint64_t word = 0;
    std::memcpy(&word, tail_, tailSize_);
    finished.mix(word ^ tailSize_);
    return finished.hash_;
}

void ContentHash::mix(std::uint64_t word)
{
    // Each word is spread over all 64 bits before it meets the hash, and the
    // hash is turned and spread again, so order and place both count.
    const std::uint64_t mixed = hash_ ^ (word * 0x9E3779B97F4A7C15U);
    hash_ = ((mixed << 31) | (mixed >> 33)) * 0xC2B2AE3D27D4EB4FU;
}
