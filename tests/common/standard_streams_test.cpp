// openStandardStreams, in a child process each time: the descriptors it is
// given closed come back open on /dev/null, the open ones are left alone,
// and standardOutputWasClosed tells whether descriptor 1 was among the closed.
#include "common/standard_streams.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool isDevNull(int fd)
{
    struct stat seen {};
    struct stat null {};
    return fstat(fd, &seen) == 0 && stat("/dev/null", &null) == 0 && S_ISCHR(seen.st_mode)
        && seen.st_rdev == null.st_rdev;
}

// In a child: closes the descriptors in `closed` (a bit each for 0, 1, 2),
// calls openStandardStreams, and exits 0 when each closed one is now
// /dev/null, open for the right direction, and each other one is the file
// it was before, and standardOutputWasClosed says whether 1 was closed;
// another status says what went wrong.
int childStatus(int closed)
{
    const pid_t pid = fork();
    if (pid == 0) {
        struct stat before[3] {};
        for (int fd = 0; fd <= 2; ++fd)
            fstat(fd, &before[fd]);
        for (int fd = 0; fd <= 2; ++fd) {
            if ((closed & (1 << fd)) != 0)
                close(fd);
        }
        if (standardOutputWasClosed())
            _exit(11); // before it has looked
        if (!openStandardStreams())
            _exit(10);
        if (standardOutputWasClosed() != ((closed & 2) != 0))
            _exit(12);
        for (int fd = 0; fd <= 2; ++fd) {
            const int flags = fcntl(fd, F_GETFL);
            if (flags == -1)
                _exit(20 + fd);
            if ((closed & (1 << fd)) != 0) {
                const int wanted = fd == 0 ? O_RDONLY : O_WRONLY;
                if (!isDevNull(fd) || (flags & O_ACCMODE) != wanted)
                    _exit(30 + fd);
            } else {
                struct stat now {};
                fstat(fd, &now);
                if (now.st_dev != before[fd].st_dev || now.st_ino != before[fd].st_ino)
                    _exit(40 + fd);
            }
        }
        // The next file opened lands above the standard three.
        const int next = open("/dev/null", O_RDONLY);
        _exit(next > 2 ? 0 : 50);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(StandardStreams, EveryClosedDescriptorIsFilledWithDevNull)
{
    // Every combination of 0, 1 and 2 closed, none to all three.
    for (int closed = 0; closed < 8; ++closed)
        EXPECT_EQ(childStatus(closed), 0) << "closed set " << closed;
}

} // namespace
