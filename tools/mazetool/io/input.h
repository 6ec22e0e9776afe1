// What a subcommand reads: a file, or standard input for "-". It is read
// once, front to back (so a pipe or a FIFO works like a file), as far as
// the reader of its form asks; what reading the same bytes again needs
// can be kept (InputReplay). As a stream buffer it hands each read's bytes on
// at once, so the loader parses what a pipe holds without waiting for a full
// block.
#pragma once

#include "tools/mazetool/io/input_replay.h"

#include <cstdint>
#include <streambuf>
#include <string>
#include <string_view>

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

    // The bytes read from the descriptor and not yet taken; readMore() adds
    // what one more read returns behind them (false at the end, on an
    // error, or when bufferSize bytes are held), so a caller waits for no
    // more than it asks.
    std::string_view held() const { return { gptr(), static_cast<std::size_t>(egptr() - gptr()) }; }
    bool readMore();
    bool ended() const { return ended_; }

    // The bytes the input holds in all from where reading began, for a
    // regular file; -1 for a pipe, a terminal or a device.
    std::int64_t knownSize() const { return knownSize_; }

    // Reads up to `size` bytes into `into`: the count, 0 at the end of the
    // input. A read error ends the input too; error() then tells it.
    std::size_t read(char* into, std::size_t size);

    // Keeps in `replay` (which must outlive the reading) what reading again
    // every byte read from now on, peeked ones included, needs.
    void keepForReplay(InputReplay& replay);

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
    std::int64_t knownSize_ = -1;
    bool ended_ = false;
    int error_ = 0;
    bool rereadable_ = false; // a regular file whose offset is known
    std::int64_t startOffset_ = 0; // where the first read began
    std::uint64_t readCount_ = 0; // bytes got from the descriptor
    InputReplay* replay_ = nullptr;
};
