// Filling closed standard descriptors with /dev/null.
#include "common/standard_streams.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool outputWasClosed = false;

} // namespace

bool openStandardStreams()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        if (fd == 1)
            outputWasClosed = true;
        // open returns the lowest free descriptor, and every lower one is
        // open by now, so this lands on fd itself.
        const int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened != fd) {
            if (opened != -1)
                close(opened);
            return false;
        }
    }
    return true;
}

bool standardOutputWasClosed()
{
    return outputWasClosed;
}
