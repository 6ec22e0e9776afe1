/* What the GL probes add to their report: when the program's first display
 * callback began. The probe stands in front of freeglut's glutDisplayFunc
 * and hands GLUT a callback of its own that notes the time on
 * CLOCK_MONOTONIC and calls the program's. Start-up is then exec to that
 * moment, and the first frame that moment to the swap, so the two can be
 * told apart. */
#pragma once

#include <dlfcn.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

typedef void (*DisplayCallback)(void);

static double probeFirstDisplay = 0.0; /* seconds; 0 until the first display */
static DisplayCallback probeProgramDisplay = NULL;

static inline double probeSecondsNow(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)now.tv_sec + (double)now.tv_nsec * 1e-9;
}

static void probeTimedDisplay(void)
{
    if (probeFirstDisplay == 0.0)
        probeFirstDisplay = probeSecondsNow();
    probeProgramDisplay();
}

void glutDisplayFunc(DisplayCallback callback)
{
    typedef void (*Register)(DisplayCallback);
    static Register realRegister = NULL;
    if (realRegister == NULL) {
        void* found = dlsym(RTLD_NEXT, "glutDisplayFunc");
        if (found == NULL)
            _exit(4);
        /* ISO C has no cast from an object pointer to a function pointer. */
        memcpy(&realRegister, &found, sizeof realRegister);
    }
    probeProgramDisplay = callback;
    realRegister(callback != NULL ? probeTimedDisplay : NULL);
}
