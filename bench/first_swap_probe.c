/* Loaded into a GL program with LD_PRELOAD, this marks the moment a frame
 * reaches the screen: after the program's Nth buffer swap (BENCH_SWAPS,
 * default 1) it writes the time on CLOCK_MONOTONIC, "seconds.nanoseconds",
 * the process's peak resident set so far in KiB (VmHWM) and the time its
 * first display callback began (display_probe.h) to the file descriptor
 * BENCH_REPORT_FD, and ends the process at once. The peak is read
 * here because the parent's wait4 figure would count the parent's own peak
 * too: a child started with vfork inherits it across exec.
 * freeglut's glutSwapBuffers calls glXSwapBuffers, so the same probe times
 * the viewer and the bare freeglut program alike. */
#define _GNU_SOURCE
#include "display_probe.h"
#include "probe_support.h"

#include <time.h>

static int environmentNumber(const char* name, int fallback)
{
    const char* text = getenv(name);
    return text != NULL && *text != '\0' ? atoi(text) : fallback;
}

void glXSwapBuffers(Display* dpy, GLXDrawable drawable)
{
    static SwapFunction realSwap = NULL;
    static int swaps = 0;
    if (realSwap == NULL)
        realSwap = realGlxSwapBuffers();
    realSwap(dpy, drawable);
    if (++swaps < environmentNumber("BENCH_SWAPS", 1))
        return;
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const int fd = environmentNumber("BENCH_REPORT_FD", -1);
    if (fd >= 0) {
        char line[128];
        const int length = snprintf(line, sizeof line, "%lld.%09ld %ld %.9f\n", (long long)now.tv_sec, now.tv_nsec,
            peakResidentKiB(), probeFirstDisplay);
        if (write(fd, line, (size_t)length) != length)
            _exit(3);
    }
    _exit(0);
}
