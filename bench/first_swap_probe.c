/* Loaded into a GL program with LD_PRELOAD, this marks the moment a frame
 * reaches the screen: after the program's Nth buffer swap (BENCH_SWAPS,
 * default 1) it writes the time on CLOCK_MONOTONIC, "seconds.nanoseconds",
 * to the file descriptor BENCH_REPORT_FD and ends the process at once.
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

void glXSwapBuffers(Display* display, GLXDrawable drawable)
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
    realSwap(display, drawable);
    if (++swaps < environmentNumber("BENCH_SWAPS", 1))
        return;
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const int fd = environmentNumber("BENCH_REPORT_FD", -1);
    if (fd >= 0) {
        char line[64];
        const int length = snprintf(line, sizeof line, "%lld.%09ld\n", (long long)now.tv_sec, now.tv_nsec);
        if (write(fd, line, (size_t)length) != length)
            _exit(3);
    }
    _exit(0);
}
