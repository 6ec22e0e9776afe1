// Child processes of the benchmark (see child_process.h).
#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h> // NOLINT(modernize-deprecated-headers): kill() is POSIX, not in <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h> // NOLINT(modernize-deprecated-headers): clock_gettime() is POSIX, not in <ctime>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The monotonic clock has one origin for all processes on the machine, which is what lets
// runUntilSwap subtract the parent's start time from times found in a child's report.
double monotonicSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Builds the null-terminated array that posix_spawn takes for arguments and environment. The
// entries point into `strings` itself, so that vector must outlive the result and stay unchanged
// while it is used.
std::vector<char*> pointers(std::vector<std::string>& strings)
{
    std::vector<char*> result;
    result.reserve(strings.size() + 1);
    for (std::string& s : strings)
        result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

// The environment, with `preloads` ahead of any LD_PRELOAD it has and the
// probe's variables in place of any BENCH_ variables of this process.
std::vector<std::string> probeEnvironment(
    const std::vector<std::string>& preloads, const std::vector<std::string>& probeVariables, int reportFd)
{
    std::vector<std::string> variables;
    std::string preload = "LD_PRELOAD=";
    // The first library follows the equals sign directly, later ones a colon: a.so and b.so, with
    // c.so inherited, end as LD_PRELOAD=a.so:b.so:c.so.
    for (const std::string& library : preloads)
        preload += (preload.back() == '=' ? "" : ":") + library;
    // An inherited LD_PRELOAD is merged, not copied, so the child gets a single entry of that
    // name. Inherited BENCH_ entries are dropped, so none can compete with the values appended
    // below.
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        if (variable.rfind("LD_PRELOAD=", 0) == 0)
            preload += ":" + variable.substr(std::strlen("LD_PRELOAD="));
        else if (variable.rfind("BENCH_", 0) != 0)
            variables.push_back(variable);
    }
    variables.push_back(preload);
    variables.push_back("BENCH_REPORT_FD=" + std::to_string(reportFd));
    variables.insert(variables.end(), probeVariables.begin(), probeVariables.end());
    return variables;
}

// Reads everything from `fd` until the writer closes it or the deadline
// passes; returns false on the deadline.
bool readAll(int fd, std::string& text, double deadline)
{
    char buffer[4096];
    for (;;) {
        const double left = deadline - monotonicSeconds();
        if (left <= 0)
            return false;
        pollfd waiting { fd, POLLIN, 0 };
        // The cast drops fractions, so 0.4 ms left would become a zero timeout and a busy loop;
        // adding 1 makes poll really wait, at the price of passing the deadline by about a
        // millisecond.
        const int ready = poll(&waiting, 1, static_cast<int>(left * 1000) + 1);
        if (ready < 0 && errno == EINTR)
            continue;
        // Nothing to read yet: the top of the loop decides whether time is up.
        if (ready <= 0)
            continue;
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        // End of file and a read error both count as the writer being done; what arrived before
        // stays in `text`.
        if (got <= 0)
            return true;
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

} // namespace

ProbedRun runProbed(const std::string& program, const std::vector<std::string>& arguments,
    const std::vector<std::string>& preloads, const std::vector<std::string>& probeVariables, double timeoutSeconds)
{
    ProbedRun run;
    int report[2] = { -1, -1 };
    // Close-on-exec keeps both original descriptors out of the started program. The copy that dup2
    // makes lacks that flag, so it alone survives the exec.
    if (pipe2(report, O_CLOEXEC) != 0) {
        run.failure = std::strerror(errno);
        return run;
    }
    // Only the write end goes to the child, under a number of its own.
    constexpr int childReportFd = 100; // above any descriptor this program holds
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, report[1], childReportFd);

    std::vector<std::string> argvStrings { program };
    argvStrings.insert(argvStrings.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envStrings = probeEnvironment(preloads, probeVariables, childReportFd);
    std::vector<char*> argv = pointers(argvStrings);
    std::vector<char*> envp = pointers(envStrings);

    pid_t pid = -1;
    // Taken before the spawn, so the cost of starting the process is part of the measured time;
    // the timeout counts from here too.
    run.startSeconds = monotonicSeconds();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent's own write end has to go before reading: while it is open, readAll would never
    // see end of file and each run would last until the timeout.
    close(report[1]);
    // posix_spawn returns its error number instead of setting errno.
    if (spawned != 0) {
        close(report[0]);
        run.failure = "cannot start " + program + ": " + std::strerror(spawned);
        return run;
    }

    if (!readAll(report[0], run.report, run.startSeconds + timeoutSeconds)) {
        kill(pid, SIGKILL);
        run.failure = program + " did not report within " + std::to_string(static_cast<int>(timeoutSeconds)) + " s";
    }
    close(report[0]);
    int status = 0;
    // Reaps the child on the timeout path as well, so a killed one doesn't linger as a zombie; a
    // signal merely restarts the wait.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A timeout message set earlier is kept; this covers a child that closed the pipe without
    // writing anything.
    if (run.failure.empty() && run.report.empty())
        run.failure = program + " ended without a report (status " + std::to_string(status) + ")";
    run.reported = run.failure.empty();
    return run;
}

ChildRun runUntilSwap(const std::string& program, const std::vector<std::string>& arguments,
    const std::string& probeLibrary, int swaps, double timeoutSeconds)
{
    ChildRun run;
    const ProbedRun probed
        = runProbed(program, arguments, { probeLibrary }, { "BENCH_SWAPS=" + std::to_string(swaps) }, timeoutSeconds);
    run.failure = probed.failure;
    if (!probed.reported)
        return run;
    double swapTime = 0.0;
    long peakKiB = -1;
    double displayTime = 0.0;
    // The report is swap time, peak KiB and first display time. With a start at 12.0, "12.5 20480
    // 12.3" gives 0.5 s to the swap, 0.3 s to the display and 20971520 bytes.
    if (std::sscanf(probed.report.c_str(), "%lf %ld %lf", &swapTime, &peakKiB, &displayTime) != 3 || peakKiB < 0
        || displayTime <= 0.0) {
        run.failure = program + " ended without a display and a swap: " + probed.report;
    } else {
        run.swapped = true;
        run.secondsToSwap = swapTime - probed.startSeconds;
        run.secondsToFirstDisplay = displayTime - probed.startSeconds;
        run.peakResidentBytes = static_cast<double>(peakKiB) * 1024.0;
    }
    return run;
}

// `command` must not be empty, and its first element is used as a path, since posix_spawn does not
// search PATH. Standard error is not captured and goes wherever this process's own does.
std::string runForOutput(const std::vector<std::string>& command, bool& ok)
{
    ok = false;
    int output[2] = { -1, -1 };
    if (pipe2(output, O_CLOEXEC) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    std::vector<std::string> argvStrings = command;
    std::vector<char*> argv = pointers(argvStrings);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, command[0].c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    std::string text;
    if (spawned == 0)
        readAll(output[0], text, monotonicSeconds() + 3600.0);
    close(output[0]);
    // Without a child there is nothing to wait for, and `pid` names no process; `ok` is still
    // false.
    if (spawned != 0)
        return text;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal has no exit status, so it counts as failed whatever it printed;
    // its output is returned all the same.
    ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return text;
}
