/* Loaded into the viewer with LD_PRELOAD, this counts the frames it shows.
 * It takes the time on CLOCK_MONOTONIC after the first buffer swap, then
 * counts the swaps after it until BENCH_SECONDS (default 2) have passed and
 * at least BENCH_MIN_FRAMES (default 5) were counted. Then it writes
 * "FIRST_SWAP FRAMES SECONDS PEAK_KIB FIRST_DISPLAY" to the file descriptor
 * BENCH_REPORT_FD: the first swap's time, the frames counted, the seconds
 * from the first swap to the last one counted, the process's peak resident
 * set (VmHWM) so far and when its first display callback began
 * (display_probe.h), and ends the process at once. The viewer's idle callback asks for a frame
 * whenever it has nothing else to do, so the count is its frame rate. */
#define _GNU_SOURCE
#include "display_probe.h"
#include "probe_support.h"

#include <time.h>

static double environmentNumber(const char* name, double fallback)
{
    const char* text = getenv(name);
    return text != NULL && *text != '\0' ? atof(text) : fallback;
}

void glXSwapBuffers(Display* dpy, GLXDrawable drawable)
{
    static SwapFunction realSwap = NULL;
    static double firstSwap = -1.0;
    static long frames = 0;
    if (realSwap == NULL)
        realSwap = realGlxSwapBuffers();
    realSwap(dpy, drawable);
    const double now = probeSecondsNow();
    if (firstSwap < 0.0) {
        firstSwap = now;
        return;
    }
    ++frames;
    if (now - firstSwap < environmentNumber("BENCH_SECONDS", 2.0)
        || (double)frames < environmentNumber("BENCH_MIN_FRAMES", 5))
        return;
    const int fd = (int)environmentNumber("BENCH_REPORT_FD", -1);
    if (fd >= 0) {
        char line[160];
        const int length = snprintf(line, sizeof line, "%.9f %ld %.9f %ld %.9f\n", firstSwap, frames, now - firstSwap,
            peakResidentKiB(), probeFirstDisplay);
        if (write(fd, line, (size_t)length) != length)
            _exit(3);
    }
    _exit(0);
}
