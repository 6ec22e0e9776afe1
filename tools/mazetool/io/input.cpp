// Reading a file or standard input with read(2), a buffer at a time.
#include "tools/mazetool/io/input.h"

#include "maze/messages.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ios>
#include <utility>

// Feeds bytes from one descriptor to several kinds of caller: peek and held look without taking,
// read takes, and the stream buffer hooks serve stream readers. They share one get area, which
// fillBuffer refills, and each read of the descriptor passes through readOnce, where the end, the
// errno, the count and the replay are kept up to date. open must succeed first, since it sets the
// descriptor and allocates the buffer.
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
    // When fstat fails, the zeroed status matches no file type, so the input is handled like a
    // pipe.
    if (fstat(fd_, &status) == 0 && S_ISDIR(status.st_mode))
        return cannotOpen(EISDIR);
    if (S_ISREG(status.st_mode) && status.st_size > 0)
        sizeHint_ = static_cast<std::uint64_t>(status.st_size);
    if (S_ISREG(status.st_mode)) {
        // Standard input may be a file that something read part of already.
        startOffset_ = ::lseek(fd_, 0, SEEK_CUR);
        rereadable_ = startOffset_ >= 0;
        // With 100 bytes in the file and the offset at 30, 70 remain; an offset past the end gives
        // 0.
        if (rereadable_)
            knownSize_ = std::max<std::int64_t>(0, static_cast<std::int64_t>(status.st_size) - startOffset_);
    }
    buffer_ = new char[bufferSize];
    setg(buffer_, buffer_, buffer_);
    return true;
}

std::size_t Input::readOnce(char* into, std::size_t size)
{
    // A size of 0, as when the buffer is full, must return before read(2), whose 0 would be taken
    // for the end of the input.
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
    if (replay_ != nullptr)
        replay_->append(into, static_cast<std::size_t>(got));
    return static_cast<std::size_t>(got);
}

bool Input::fillBuffer()
{
    const auto unread = static_cast<std::size_t>(egptr() - gptr());
    std::memmove(buffer_, gptr(), unread);
    const std::size_t got = readOnce(buffer_ + unread, bufferSize - unread);
    setg(buffer_, buffer_, buffer_ + unread + got);
    return got > 0;
}

// The view points into the buffer, so the next fill, which moves the unread bytes, invalidates it.
std::string_view Input::peek(std::size_t count)
{
    count = std::min(count, bufferSize);
    while (static_cast<std::size_t>(egptr() - gptr()) < count && fillBuffer()) {
    }
    const auto held = static_cast<std::size_t>(egptr() - gptr());
    return { gptr(), std::min(count, held) };
}

bool Input::readMore()
{
    if (static_cast<std::size_t>(egptr() - gptr()) >= bufferSize)
        return false;
    return fillBuffer();
}

std::size_t Input::read(char* into, std::size_t size)
{
    // Held bytes are handed out alone: topping them up from the descriptor could block while bytes
    // are ready.
    const auto held = static_cast<std::size_t>(egptr() - gptr());
    if (held > 0) {
        const std::size_t taken = std::min(held, size);
        std::memcpy(into, gptr(), taken);
        gbump(static_cast<int>(taken));
        return taken;
    }
    return readOnce(into, size);
}

void Input::keepForReplay(InputReplay& replay)
{
    replay.clear();
    replay_ = &replay;
    const auto held = static_cast<std::size_t>(egptr() - gptr());
    if (rereadable_) {
        replay.fd_ = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
        // The descriptor is already past the held bytes, so they are subtracted: from offset 0,
        // with 65536 read and 65000 held, the replay starts at 536.
        replay.start_ = startOffset_ + static_cast<std::int64_t>(readCount_ - held);
    }
    // Without a descriptor of its own (none left) the replay keeps a copy.
    replay.append(gptr(), held);
}

// The loader's item reader expects a read error as an exception from the
// stream buffer, with errno telling it.
Input::int_type Input::underflow()
{
    // A read error is thrown only once the buffered bytes are used up.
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
