// Filling closed standard descriptors with /dev/null.
#include "common/standard_streams.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

bool openStandardStreams()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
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
