// What a subcommand reads: a file, or standard input for "-". It is read
// once, front to back (so a pipe or a FIFO works like a file), as far as
// the reader of its form asks, and it can keep a copy of what it read for a
// second look at the same bytes. As a stream buffer it
// hands each read's bytes on at once, so the loader parses what a pipe
// holds without waiting for a full block.
#pragma once

#include <cstdint>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

// Bytes kept as they were read, in blocks, so that keeping them takes
// little more memory than the bytes themselves however many there are.
class ByteCopy {
public:
    void append(const char* data, std::size_t size);
    std::uint64_t size() const { return size_; }
    void clear();

    // The bytes again, from the first, as a stream buffer.
    class Reader : public std::streambuf {
    public:
        explicit Reader(const ByteCopy& copy);

    protected:
        int_type underflow() override;

    private:
        const ByteCopy& copy_;
        std::size_t next_ = 0; // the block to read after the current one
    };

private:
    static constexpr std::size_t blockSize = 1 << 20;
    std::vector<std::string> blocks_;
    std::uint64_t size_ = 0;
};

class Input : public std::streambuf {
public:
    Input() = default;
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Opens `path`, or standard input for "-". On failure `problem` is the
    // message: "cannot open 'x.maze': No such file or directory".
    bool open(const std::string& path, std::string& problem);

    // The path, or "standard input": how messages name the input.
    const std::string& name() const { return name_; }

    // The first `count` bytes (at most bufferSize), or all of them when the
    // input is shorter. They stay to be read.
    std::string_view peek(std::size_t count);

    // Reads up to `size` bytes into `into`: the count, 0 at the end of the
    // input. A read error ends the input too; error() then tells it.
    std::size_t read(char* into, std::size_t size);

    // Every byte read from now on (peeked ones included) is appended to
    // `copy`, which must outlive the reading.
    void keepCopy(ByteCopy* copy);

    // The size of a regular file, for reserving room; 0 for a pipe.
    std::uint64_t sizeHint() const { return sizeHint_; }

    // The errno of a read that failed, 0 when none did.
    int error() const { return error_; }

    static constexpr std::size_t bufferSize = 1 << 16;

protected:
    int_type underflow() override;
    std::streamsize xsgetn(char* into, std::streamsize size) override;

private:
    // Reads once from the descriptor into `into`: bytes got, 0 at the end.
    std::size_t readOnce(char* into, std::size_t size);
    // Moves the unread bytes to the front and reads once more behind them.
    bool fillBuffer();

    int fd_ = -1;
    bool owned_ = false; // standard input is not ours to close
    std::string name_;
    char* buffer_ = nullptr; // bufferSize bytes, the get area lies in it
    std::uint64_t sizeHint_ = 0;
    bool ended_ = false;
    int error_ = 0;
    ByteCopy* copy_ = nullptr;
};
