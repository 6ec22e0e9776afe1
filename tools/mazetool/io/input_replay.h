// What is kept of an input to read its bytes again: check reads a maze file
// once to load it and again, only when it has faults to place, to find where
// they stand.
#pragma once

#include "tools/mazetool/io/content_hash.h"

#include <cstdint>
#include <memory>
#include <streambuf>
#include <string>
#include <vector>

// Bytes kept as they were read, in blocks, so that keeping them takes
// little more memory than the bytes themselves however many there are.
class ByteCopy {
public:
    void append(const char* data, std::size_t size);
    std::uint64_t size() const { return size_; }
    void clear();

    std::size_t blockCount() const { return blocks_.size(); }
    const std::string& block(std::size_t index) const { return blocks_[index]; }

private:
    static constexpr std::size_t blockSize = 1 << 20;
    std::vector<std::string> blocks_;
    std::uint64_t size_ = 0;
};

// What is kept of an input to read its bytes again. A regular
// file costs no copy: its open descriptor is kept (not its name, so a file
// renamed over it meanwhile is not the one read) and it is read again from
// where the first reading began, with a hash of what was read then to tell
// whether it still holds those bytes. Anything else (a pipe, a FIFO, a
// terminal) cannot be read again, so each byte read is copied.
class InputReplay {
public:
    InputReplay() = default;
    ~InputReplay();
    InputReplay(const InputReplay&) = delete;
    InputReplay& operator=(const InputReplay&) = delete;
    InputReplay(InputReplay&& other) noexcept;
    InputReplay& operator=(InputReplay&& other) noexcept;

    // Whether the bytes are read again from the file rather than copied.
    bool rereads() const { return fd_ >= 0; }
    // How many bytes the first reading got: a second one reads no more.
    std::uint64_t size() const { return size_; }
    // Lets the file and the copy go.
    void clear();

    // The bytes again, from the first, as a stream buffer.
    class Reader : public std::streambuf {
    public:
        explicit Reader(const InputReplay& replay);

        // Reads what is left, and tells whether every byte was the one read
        // the first time: false when the file changed or could not be read.
        bool sameBytes();

    protected:
        int_type underflow() override;

    private:
        const InputReplay& replay_;
        std::size_t nextBlock_ = 0; // of the copy
        std::unique_ptr<char[]> buffer_; // a file's, bufferSize bytes
        std::uint64_t done_ = 0; // bytes of the file read again
        ContentHash hash_;
        bool failed_ = false;
    };

private:
    friend class Input;
    void append(const char* data, std::size_t size);

    int fd_ = -1; // a regular file's own duplicate, or -1 for a copy
    std::int64_t start_ = 0; // the file offset of the first byte
    std::uint64_t size_ = 0;
    ContentHash hash_;
    ByteCopy copy_;
};
