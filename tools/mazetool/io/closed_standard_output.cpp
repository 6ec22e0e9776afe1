// Writes to std::cout that fail, for a standard output that was closed.
#include "tools/mazetool/io/closed_standard_output.h"

#include <cerrno>
#include <iostream>
#include <streambuf>

namespace {

// Takes nothing: each write returns short, which sets the stream's badbit,
// with errno EBADF for the message that tells it.
class RefusingBuffer : public std::streambuf {
protected:
    int_type overflow(int_type /*c*/) override
    {
        errno = EBADF;
        return traits_type::eof();
    }

    std::streamsize xsputn(const char_type* /*text*/, std::streamsize /*count*/) override
    {
        errno = EBADF;
        return 0;
    }
};

bool fails = false;

} // namespace

void failStandardOutput()
{
    // Never destroyed: std::cout is flushed at exit, after every static
    // object of this program is gone, and must find its buffer still there.
    static auto* const refusing = new RefusingBuffer;
    std::cout.rdbuf(refusing);
    fails = true;
}

bool standardOutputFails()
{
    return fails;
}
