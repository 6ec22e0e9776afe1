// A growing block of text whose growth never copies it: it lives in its own
// mapping, which mremap moves or extends page table by page table, so a
// text of N bytes costs N bytes (in whole pages) at every moment of its
// growth, where a string that doubles holds up to twice that while it
// copies. For inputs read whole up to a bound known before they grow
// (a drawing): memory stays proportional to what was read.
#pragma once

#include <cstddef>
#include <string_view>

class TextBuffer {
public:
    TextBuffer() = default;
    ~TextBuffer();
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;

    // Room for `capacity` bytes in all, keeping what is there; false when
    // the system has none.
    bool reserve(std::size_t capacity);

    // The room after the text, at least `count` bytes of it (reserve them
    // first); `grow` then counts what was written there.
    char* end() { return data_ + size_; }
    void grow(std::size_t count) { size_ += count; }

    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    std::string_view text() const { return { data_, size_ }; }

private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0; // in whole pages
};
