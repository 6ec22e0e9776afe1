// Reading an input's bytes again: from its file, or from the copy kept.
#include "tools/mazetool/io/input_replay.h"

#include "tools/mazetool/io/input.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

// Holds what a second pass over an input needs and plays it back. InputReplay::append hashes the
// bytes when a descriptor was set beforehand and otherwise stores them in ByteCopy, and Reader
// follows the same choice: it reads the file again or walks the stored blocks. sameBytes drains
// the Reader and, for a file, compares count and hash with the first pass.
void ByteCopy::append(const char* data, std::size_t size)
{
    size_ += size;
    while (size > 0) {
        if (blocks_.empty() || blocks_.back().size() == blockSize) {
            blocks_.emplace_back();
            // Reserving the whole block keeps later appends from reallocating it; 1500000 bytes
            // put 1048576 in one block and 451424 in the next.
            blocks_.back().reserve(blockSize);
        }
        std::string& block = blocks_.back();
        const std::size_t taken = std::min(size, blockSize - block.size());
        block.append(data, taken);
        data += taken;
        size -= taken;
    }
}

void ByteCopy::clear()
{
    blocks_.clear();
    blocks_.shrink_to_fit();
    size_ = 0;
}

InputReplay::~InputReplay()
{
    clear();
}

// The source's descriptor becomes -1, so its destructor does not close the one taken over.
InputReplay::InputReplay(InputReplay&& other) noexcept
    : fd_(std::exchange(other.fd_, -1))
    , start_(other.start_)
    , size_(other.size_)
    , hash_(other.hash_)
    , copy_(std::move(other.copy_))
{
}

InputReplay& InputReplay::operator=(InputReplay&& other) noexcept
{
    if (this != &other) {
        clear();
        fd_ = std::exchange(other.fd_, -1);
        start_ = other.start_;
        size_ = other.size_;
        hash_ = other.hash_;
        copy_ = std::move(other.copy_);
    }
    return *this;
}

void InputReplay::clear()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    start_ = 0;
    size_ = 0;
    hash_ = ContentHash();
    copy_.clear();
}

void InputReplay::append(const char* data, std::size_t size)
{
    size_ += size;
    if (fd_ >= 0)
        hash_.add(data, size);
    else
        copy_.append(data, size);
}

// Keeps a reference, so the replay must outlive the Reader and stay unchanged while it reads.
InputReplay::Reader::Reader(const InputReplay& replay)
    : replay_(replay)
{
    if (replay_.rereads())
        buffer_ = std::make_unique<char[]>(Input::bufferSize);
}

InputReplay::Reader::int_type InputReplay::Reader::underflow()
{
    if (!replay_.rereads()) {
        while (gptr() == egptr() && nextBlock_ < replay_.copy_.blockCount()) {
            const std::string& block = replay_.copy_.block(nextBlock_++);
            char* bytes = const_cast<char*>(block.data()); // only ever read
            setg(bytes, bytes, bytes + block.size());
        }
    } else if (gptr() == egptr() && !failed_ && done_ < replay_.size_) {
        // Bytes added to the file since the first pass are left out: for a size of 100000, full
        // reads ask for 65536 and then 34464.
        const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(replay_.size_ - done_, Input::bufferSize));
        // pread leaves alone the file offset, which a duplicated descriptor shares with its
        // original.
        ssize_t got = 0;
        do
            got = ::pread(replay_.fd_, buffer_.get(), want,
                static_cast<off_t>(replay_.start_ + static_cast<std::int64_t>(done_)));
        while (got < 0 && errno == EINTR);
        if (got <= 0) {
            failed_ = true; // shorter now, or unreadable: not the same bytes
        } else {
            const auto size = static_cast<std::size_t>(got);
            hash_.add(buffer_.get(), size);
            done_ += size;
            setg(buffer_.get(), buffer_.get(), buffer_.get() + size);
        }
    }
    return gptr() == egptr() ? traits_type::eof() : traits_type::to_int_type(*gptr());
}

bool InputReplay::Reader::sameBytes()
{
    // Marking the get area as used up makes the next underflow fetch more; otherwise it would
    // return the same byte forever.
    while (underflow() != traits_type::eof())
        setg(eback(), egptr(), egptr());
    if (!replay_.rereads())
        return true;
    return !failed_ && done_ == replay_.size_ && hash_.value() == replay_.hash_.value();
}
