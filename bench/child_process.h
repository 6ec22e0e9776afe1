// Runs a GL program as its own process with the first-swap probe preloaded,
// and reports when its frame reached the screen and how much memory it held.
#pragma once

#include <string>
#include <vector>

struct ChildRun {
    bool swapped = false; // the probe reported the swap; false if the program ended otherwise
    double secondsToSwap = 0.0; // from just before the exec to just after the swap
    double secondsToFirstDisplay = 0.0; // from just before the exec to the first display callback
    double peakResidentBytes = 0.0; // the child's peak resident set up to the swap
    std::string failure; // what went wrong when !swapped
};

// What a preloaded probe reported about a child process.
struct ProbedRun {
    bool reported = false; // the probe wrote a report and the process ended
    double startSeconds = 0.0; // CLOCK_MONOTONIC just before the exec
    std::string report; // everything the probe wrote
    std::string failure; // what went wrong when !reported
};

// Starts `program` with `arguments`, with `preloads` in LD_PRELOAD (ahead of
// any the environment has) and `probeVariables` ("NAME=value") in place of
// this process's BENCH_ variables. The probe writes its report to the
// descriptor BENCH_REPORT_FD names; the run ends when the process closes it,
// or after `timeoutSeconds`, when it is killed.
ProbedRun runProbed(const std::string& program, const std::vector<std::string>& arguments,
    const std::vector<std::string>& preloads, const std::vector<std::string>& probeVariables, double timeoutSeconds);

// Starts `program` with `arguments`, with `probeLibrary` preloaded, and waits
// until the probe ends it after its `swaps`-th buffer swap (or it ends by
// itself, or `timeoutSeconds` pass and it is killed).
ChildRun runUntilSwap(const std::string& program, const std::vector<std::string>& arguments,
    const std::string& probeLibrary, int swaps, double timeoutSeconds);

// Runs a command and returns its standard output; `ok` is false unless it
// exited with status 0.
std::string runForOutput(const std::vector<std::string>& command, bool& ok);
