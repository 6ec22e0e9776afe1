// What a subcommand reads: a file, or standard input for "-". It is read
// once, front to back (so a pipe or a FIFO works like a file), as far as
// the reader of its form asks; what a second look at the same bytes needs
// can be kept (SecondLook). As a stream buffer it hands each read's bytes on
// at once, so the loader parses what a pipe holds without waiting for a full
// block.
#pragma once

#include <cstdint>
#include <memory>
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

    std::size_t blockCount() const { return blocks_.size(); }
    const std::string& block(std::size_t index) const { return blocks_[index]; }

private:
    static constexpr std::size_t blockSize = 1 << 20;
    std::vector<std::string> blocks_;
    std::uint64_t size_ = 0;
};

// A sum of bytes in the order they came, whatever pieces they came in: equal
// sums (and counts) tell that a second read gave the bytes of the first, but
// for a chance of one in 2^64 that other bytes sum the same.
class ByteSum {
public:
    void add(const char* data, std::size_t size);
    // The sum so far, the bytes of an unfinished word included.
    std::uint64_t value() const;

private:
    void mix(std::uint64_t word);

    std::uint64_t sum_ = 0;
    char tail_[8] = {}; // the bytes of a word not yet whole
    std::size_t tailSize_ = 0;
};

// What is kept of an input for a second look at the bytes read. A regular
// file costs no copy: its open descriptor is kept (not its name, so a file
// renamed over it meanwhile is not the one read) and it is read again from
// where the first reading began, with a sum of what was read then to tell
// whether it still holds those bytes. Anything else (a pipe, a FIFO, a
// terminal) cannot be read again, so each byte read is copied.
class SecondLook {
public:
    SecondLook() = default;
    ~SecondLook();
    SecondLook(const SecondLook&) = delete;
    SecondLook& operator=(const SecondLook&) = delete;
    SecondLook(SecondLook&& other) noexcept;
    SecondLook& operator=(SecondLook&& other) noexcept;

    // Whether the bytes are read again from the file rather than copied.
    bool rereads() const { return fd_ >= 0; }
    // How many bytes the first reading got: a second one reads no more.
    std::uint64_t size() const { return size_; }
    // Lets the file and the copy go.
    void clear();

    // The bytes again, from the first, as a stream buffer.
    class Reader : public std::streambuf {
    public:
        explicit Reader(const SecondLook& look);

        // Reads what is left, and tells whether every byte was the one read
        // the first time: false when the file changed or could not be read.
        bool sameBytes();

    protected:
        int_type underflow() override;

    private:
        const SecondLook& look_;
        std::size_t nextBlock_ = 0; // of the copy
        std::unique_ptr<char[]> buffer_; // a file's, bufferSize bytes
        std::uint64_t done_ = 0; // bytes of the file read again
        ByteSum sum_;
        bool failed_ = false;
    };

private:
    friend class Input;
    void append(const char* data, std::size_t size);

    int fd_ = -1; // a regular file's own duplicate, or -1 for a copy
    std::int64_t start_ = 0; // the file offset of the first byte
    std::uint64_t size_ = 0;
    ByteSum sum_;
    ByteCopy copy_;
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

    // Keeps in `look` (which must outlive the reading) what a second look
    // at every byte read from now on, peeked ones included, needs.
    void keepForSecondLook(SecondLook& look);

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
    bool rereadable_ = false; // a regular file whose offset is known
    std::int64_t startOffset_ = 0; // where the first read began
    std::uint64_t readCount_ = 0; // bytes got from the descriptor
    SecondLook* look_ = nullptr;
};
