// Reading a file or standard input with read(2), a buffer at a time.
#include "tools/mazetool/formats/input.h"

#include "maze/load_problem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ios>
#include <utility>

// Reads a file or standard input through a stream buffer and, on request, keeps what a second pass
// over the same bytes needs. Input::open has to succeed first; keepForSecondLook comes after it
// and before the bytes wanted again are consumed. From then on readOnce, the one place where Input
// reads its descriptor, passes what it gets to the SecondLook, which either sums it beside a
// duplicate descriptor or copies it into blocks. A SecondLook::Reader streams those bytes again,
// and sameBytes compares their count and sum with the first pass.
void ByteCopy::append(const char* data, std::size_t size)
{
    size_ += size;
    while (size > 0) {
        if (blocks_.empty() || blocks_.back().size() == blockSize) {
            blocks_.emplace_back();
            blocks_.back().reserve(blockSize);
        }
        std::string& block = blocks_.back();
        // With 1048000 bytes in the last block and 4096 arriving, 576 fill it and the other 3520
        // open the next one.
        const std::size_t taken = std::min(size, blockSize - block.size());
        block.append(data, taken);
        data += taken;
        size -= taken;
    }
}

void ByteCopy::clear()
{
    blocks_.clear();
    // Clearing the vector frees the strings but keeps its own array, which this asks to have
    // released too.
    blocks_.shrink_to_fit();
    size_ = 0;
}

void ByteSum::add(const char* data, std::size_t size)
{
    // Completes the word an earlier call left unfinished, so that the sum does not depend on how
    // the bytes were split: 5 bytes and then 6 mix one word of 5 + 3 and leave 3 in the tail.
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
    // Going on with no bytes left would set tailSize_ to 0 and drop a pending tail.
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

std::uint64_t ByteSum::value() const
{
    // The tail is mixed into a duplicate, so the running sum is untouched and add can go on
    // afterwards.
    ByteSum finished = *this;
    std::uint64_t word = 0;
    std::memcpy(&word, tail_, tailSize_);
    finished.mix(word ^ tailSize_);
    return finished.sum_;
}

void ByteSum::mix(std::uint64_t word)
{
    // Each word is spread over all 64 bits before it meets the sum, and the
    // sum is turned and spread again, so order and place both count.
    const std::uint64_t mixed = sum_ ^ (word * 0x9E3779B97F4A7C15U);
    sum_ = ((mixed << 31) | (mixed >> 33)) * 0xC2B2AE3D27D4EB4FU;
}

SecondLook::~SecondLook()
{
    clear();
}

// The source gives up its descriptor for -1, so only one of the two objects closes it.
SecondLook::SecondLook(SecondLook&& other) noexcept
    : fd_(std::exchange(other.fd_, -1))
    , start_(other.start_)
    , size_(other.size_)
    , sum_(other.sum_)
    , copy_(std::move(other.copy_))
{
}

SecondLook& SecondLook::operator=(SecondLook&& other) noexcept
{
    // On self-assignment clear would close the descriptor and drop the bytes about to be taken
    // over.
    if (this != &other) {
        clear();
        fd_ = std::exchange(other.fd_, -1);
        start_ = other.start_;
        size_ = other.size_;
        sum_ = other.sum_;
        copy_ = std::move(other.copy_);
    }
    return *this;
}

void SecondLook::clear()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    start_ = 0;
    size_ = 0;
    sum_ = ByteSum();
    copy_.clear();
}

void SecondLook::append(const char* data, std::size_t size)
{
    size_ += size;
    // The choice made by fd_ must stand before the first byte arrives, since the sum and the copy
    // each have to cover all of them.
    if (fd_ >= 0)
        sum_.add(data, size);
    else
        copy_.append(data, size);
}

SecondLook::Reader::Reader(const SecondLook& look)
    : look_(look)
{
    if (look_.rereads())
        buffer_ = std::make_unique<char[]>(Input::bufferSize);
}

SecondLook::Reader::int_type SecondLook::Reader::underflow()
{
    if (!look_.rereads()) {
        while (gptr() == egptr() && nextBlock_ < look_.copy_.blockCount()) {
            const std::string& block = look_.copy_.block(nextBlock_++);
            char* bytes = const_cast<char*>(block.data()); // only ever read
            setg(bytes, bytes, bytes + block.size());
        }
    } else if (gptr() == egptr() && !failed_ && done_ < look_.size_) {
        // Never asks past the first reading's count, so bytes added to the file since then are not
        // read.
        const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(look_.size_ - done_, Input::bufferSize));
        ssize_t got = 0;
        // The duplicate shares its file offset with the descriptor it came from; pread takes an
        // explicit offset and leaves the shared one alone. A short read is fine, as done_ advances
        // by what came.
        do
            got = ::pread(
                look_.fd_, buffer_.get(), want, static_cast<off_t>(look_.start_ + static_cast<std::int64_t>(done_)));
        while (got < 0 && errno == EINTR);
        if (got <= 0) {
            failed_ = true; // shorter now, or unreadable: not the same bytes
        } else {
            const auto size = static_cast<std::size_t>(got);
            sum_.add(buffer_.get(), size);
            done_ += size;
            setg(buffer_.get(), buffer_.get(), buffer_.get() + size);
        }
    }
    return gptr() == egptr() ? traits_type::eof() : traits_type::to_int_type(*gptr());
}

bool SecondLook::Reader::sameBytes()
{
    // Marks each buffer as consumed until underflow finds no more, so bytes the caller skipped
    // still enter the sum.
    while (underflow() != traits_type::eof())
        setg(eback(), egptr(), egptr());
    if (!look_.rereads())
        return true;
    return !failed_ && done_ == look_.size_ && sum_.value() == look_.sum_.value();
}

Input::~Input()
{
    if (owned_ && fd_ >= 0)
        ::close(fd_);
    delete[] buffer_;
}

bool Input::open(const std::string& path, std::string& problem)
{
    auto cannotOpen = [&](int error) {
        problem = cannotOpenText(path, error);
        return false;
    };
    if (path == "-") {
        name_ = "standard input";
        fd_ = STDIN_FILENO;
    } else {
        name_ = path;
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0)
            return cannotOpen(errno);
        owned_ = true;
    }
    struct stat status {};
    // Opening a directory for reading succeeds, so it is turned away here; the destructor closes
    // the descriptor.
    if (fstat(fd_, &status) == 0 && S_ISDIR(status.st_mode))
        return cannotOpen(EISDIR);
    if (S_ISREG(status.st_mode) && status.st_size > 0)
        sizeHint_ = static_cast<std::uint64_t>(status.st_size);
    if (S_ISREG(status.st_mode)) {
        // Standard input may be a file that something read part of already.
        startOffset_ = ::lseek(fd_, 0, SEEK_CUR);
        rereadable_ = startOffset_ >= 0;
    }
    buffer_ = new char[bufferSize];
    setg(buffer_, buffer_, buffer_);
    return true;
}

std::size_t Input::readOnce(char* into, std::size_t size)
{
    // Once the end or an error is met the descriptor is not read again, so error_ keeps the first
    // failure.
    if (ended_ || size == 0)
        return 0;
    ssize_t got = 0;
    do
        got = ::read(fd_, into, size);
    while (got < 0 && errno == EINTR);
    if (got <= 0) {
        if (got < 0)
            error_ = errno;
        ended_ = true;
        return 0;
    }
    readCount_ += static_cast<std::uint64_t>(got);
    if (look_ != nullptr)
        look_->append(into, static_cast<std::size_t>(got));
    return static_cast<std::size_t>(got);
}

// With a full buffer there is no room behind the unread bytes, so nothing is read and the result
// is false although the input has not ended.
bool Input::fillBuffer()
{
    const auto unread = static_cast<std::size_t>(egptr() - gptr());
    std::memmove(buffer_, gptr(), unread);
    const std::size_t got = readOnce(buffer_ + unread, bufferSize - unread);
    setg(buffer_, buffer_, buffer_ + unread + got);
    return got > 0;
}

// The count is capped at the buffer's size because fillBuffer could never gather more. The view
// points into the buffer, so the next refill makes it stale.
std::string_view Input::peek(std::size_t count)
{
    count = std::min(count, bufferSize);
    while (static_cast<std::size_t>(egptr() - gptr()) < count && fillBuffer()) {
    }
    const auto held = static_cast<std::size_t>(egptr() - gptr());
    return { gptr(), std::min(count, held) };
}

// Buffered bytes go out first and alone, so the count may be short before the end; with none held,
// the read goes straight into the caller's memory.
std::size_t Input::read(char* into, std::size_t size)
{
    const auto held = static_cast<std::size_t>(egptr() - gptr());
    if (held > 0) {
        const std::size_t taken = std::min(held, size);
        std::memcpy(into, gptr(), taken);
        gbump(static_cast<int>(taken));
        return taken;
    }
    return readOnce(into, size);
}

void Input::keepForSecondLook(SecondLook& look)
{
    look.clear();
    look_ = &look;
    const auto held = static_cast<std::size_t>(egptr() - gptr());
    if (rereadable_) {
        look.fd_ = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
        // Peeked bytes have left the descriptor but are still to be read: from offset 0, with 4096
        // bytes got and 3996 still held, the look starts at 100.
        look.start_ = startOffset_ + static_cast<std::int64_t>(readCount_ - held);
    }
    // Without a descriptor of its own (none left) the look keeps a copy.
    look.append(gptr(), held);
}

// The loader's item reader expects a read error as an exception from the
// stream buffer, with errno telling it.
Input::int_type Input::underflow()
{
    // An error met while bytes are still held, as in peek, is thrown only after those bytes are
    // used up.
    if (gptr() == egptr() && !fillBuffer() && error_ != 0) {
        errno = error_;
        throw std::ios_base::failure("read error");
    }
    return gptr() == egptr() ? traits_type::eof() : traits_type::to_int_type(*gptr());
}

std::streamsize Input::xsgetn(char* into, std::streamsize size)
{
    const std::size_t got = read(into, static_cast<std::size_t>(size));
    if (got == 0 && error_ != 0) {
        errno = error_;
        throw std::ios_base::failure("read error");
    }
    return static_cast<std::streamsize>(got);
}
