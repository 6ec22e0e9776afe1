/* Loaded into a mazetool run with LD_PRELOAD: as the process ends, writes
 * its peak resident set in KiB (VmHWM) to the file descriptor
 * BENCH_REPORT_FD names. The peak is read here because the parent's wait4
 * figure would count the parent's own peak too: a child started with vfork
 * inherits it across exec. */
#define _GNU_SOURCE
#include "probe_support.h"

__attribute__((destructor)) static void reportPeak(void)
{
    const char* fdText = getenv("BENCH_REPORT_FD");
    if (fdText == NULL || *fdText == '\0')
        return;
    const long peak = peakResidentKiB();
    char report[32];
    const int length = snprintf(report, sizeof report, "%ld\n", peak);
    if (write(atoi(fdText), report, (size_t)length) != length)
        _exit(3);
}
