/* Loaded into a GL program with LD_PRELOAD, this marks the moment a frame
 * reaches the screen: after the program's Nth buffer swap (BENCH_SWAPS,
 * default 1) it writes the time on CLOCK_MONOTONIC, "seconds.nanoseconds",
 * and the process's peak resident set so far in KiB (VmHWM) to the file
 * descriptor BENCH_REPORT_FD, and ends the process at once. The peak is read
 * here because the parent's wait4 figure would count the parent's own peak
 * too: a child started with vfork inherits it across exec.
 * freeglut's glutSwapBuffers calls glXSwapBuffers, so the same probe times
 * the viewer and the bare freeglut program alike. */
#define _GNU_SOURCE
#include <GL/glx.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

typedef void (*SwapFunction)(Display*, GLXDrawable);

static int environmentNumber(const char* name, int fallback)
{
    const char* text = getenv(name);
    return text != NULL && *text != '\0' ? atoi(text) : fallback;
}

/* VmHWM from /proc/self/status, in KiB; -1 if it cannot be read. */
static long peakResidentKiB(void)
{
    FILE* status = fopen("/proc/self/status", "r");
    if (status == NULL)
        return -1;
    char line[256];
    long peak = -1;
    while (fgets(line, sizeof line, status) != NULL) {
        if (strncmp(line, "VmHWM:", 6) == 0) {
            peak = strtol(line + 6, NULL, 10);
            break;
        }
    }
    fclose(status);
    return peak;
}

void glXSwapBuffers(Display* dpy, GLXDrawable drawable)
{
    static SwapFunction realSwap = NULL;
    static int swaps = 0;
    if (realSwap == NULL) {
        /* ISO C has no cast from an object pointer to a function pointer. */
        void* found = dlsym(RTLD_NEXT, "glXSwapBuffers");
        if (found == NULL)
            _exit(4);
        memcpy(&realSwap, &found, sizeof realSwap);
    }
    realSwap(dpy, drawable);
    if (++swaps < environmentNumber("BENCH_SWAPS", 1))
        return;
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const int fd = environmentNumber("BENCH_REPORT_FD", -1);
    if (fd >= 0) {
        char line[96];
        const int length
            = snprintf(line, sizeof line, "%lld.%09ld %ld\n", (long long)now.tv_sec, now.tv_nsec, peakResidentKiB());
        if (write(fd, line, (size_t)length) != length)
            _exit(3);
    }
    _exit(0);
}
