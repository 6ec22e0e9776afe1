/* What the LD_PRELOAD probes share: the process's peak resident set and the
 * real glXSwapBuffers behind the probe's own. */
#pragma once

#include <GL/glx.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

typedef void (*SwapFunction)(Display*, GLXDrawable);

/* VmHWM from /proc/self/status, in KiB; -1 if it cannot be read. */
static inline long peakResidentKiB(void)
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

/* The glXSwapBuffers the probe stands in front of; ends the process with
 * status 4 when there is none. */
static inline SwapFunction realGlxSwapBuffers(void)
{
    void* found = dlsym(RTLD_NEXT, "glXSwapBuffers");
    if (found == NULL)
        _exit(4);
    /* ISO C has no cast from an object pointer to a function pointer. */
    SwapFunction swap = NULL;
    memcpy(&swap, &found, sizeof swap);
    return swap;
}
