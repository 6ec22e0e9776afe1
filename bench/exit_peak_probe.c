/* Loaded into a mazetool run with LD_PRELOAD: as the process ends, writes
 * its peak resident set in KiB (VmHWM) to the file descriptor
 * BENCH_REPORT_FD names. The peak is read here because the parent's wait4
 * figure would count the parent's own peak too: a child started with vfork
 * inherits it across exec. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

__attribute__((destructor)) static void reportPeak(void)
{
    const char* fdText = getenv("BENCH_REPORT_FD");
    if (fdText == NULL || *fdText == '\0')
        return;
    FILE* status = fopen("/proc/self/status", "r");
    if (status == NULL)
        return;
    char line[256];
    long peak = -1;
    while (fgets(line, sizeof line, status) != NULL) {
        if (strncmp(line, "VmHWM:", 6) == 0) {
            peak = strtol(line + 6, NULL, 10);
            break;
        }
    }
    fclose(status);
    char report[32];
    const int length = snprintf(report, sizeof report, "%ld\n", peak);
    if (write(atoi(fdText), report, (size_t)length) != length)
        _exit(3);
}
