// The load tables (see load_table.h). Runs of the three ways alternate, so
// that a busy moment of the shared machine falls on all of them alike.
#include "load_table.h"

#include "child_process.h"
#include "load_baselines.h"
#include "timing.h"

#include "maze/maze.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

[[noreturn]] void fail(const std::string& message)
{
    std::fprintf(stderr, "maze_bench: %s\n", message.c_str());
    std::exit(1);
}

// Enough runs of each for a stable median, fewer for the large files where
// one run of the `>>` loader takes more than a second.
int runsFor(double megabytes, int least, int most)
{
    return std::clamp(static_cast<int>(200.0 / std::max(megabytes, 1e-3)), least, most);
}

// One fresh process; returns the seconds it reports, after checking that it
// read `cells` cells cleanly (or, for the floor, `bytes` bytes).
double runFresh(const std::vector<std::string>& command, long long expected, bool expectClean)
{
    bool ok = false;
    const std::string output = runForOutput(command, ok);
    std::istringstream fields(output);
    double seconds = 0.0;
    long long count = -1;
    std::string verdict;
    fields >> seconds >> count >> verdict;
    if (!ok || count != expected || (expectClean && verdict != "clean"))
        fail("'" + command[0] + " " + command[1] + "' did not read the file whole: " + output);
    return seconds;
}

} // namespace

LoadFigures measureLoad(const LoadSubject& subject, const std::string& loadOnce, const std::string& floor)
{
    const long long cells = static_cast<long long>(subject.size) * subject.size;
    struct stat info {};
    if (stat(subject.path.c_str(), &info) != 0)
        fail("cannot find " + subject.path);
    const auto bytes = static_cast<long long>(info.st_size);
    LoadFigures figures;

    std::vector<double> loader;
    std::vector<double> stream;
    std::vector<double> floorTimes;
    // A first load swings more than a warm one (where its grid's pages come
    // from decides much of it), so it gets more runs at every size.
    figures.freshRuns = runsFor(subject.megabytes, 9, 21);
    for (int run = 0; run < figures.freshRuns; ++run) {
        for (int turn = 0; turn < 3; ++turn) {
            switch ((run + turn) % 3) {
            case 0:
                loader.push_back(runFresh({ loadOnce, "loader", subject.path }, cells, true));
                break;
            case 1:
                stream.push_back(runFresh({ loadOnce, "stream", subject.path }, cells, true));
                break;
            default:
                floorTimes.push_back(runFresh({ floor, subject.path, std::to_string(cells) }, bytes, false));
                break;
            }
        }
    }
    figures.freshLoader = median(loader);
    figures.freshStream = median(stream);
    figures.freshFloor = median(floorTimes);

    loader.clear();
    stream.clear();
    floorTimes.clear();
    figures.warmRuns = runsFor(subject.megabytes, 5, 41);
    for (int run = 0; run < figures.warmRuns; ++run) {
        double start = secondsNow();
        {
            Maze maze;
            const auto problems = maze.load(subject.path.c_str());
            loader.push_back(secondsNow() - start);
            if (!problems.empty() || static_cast<long long>(maze.rows) * maze.cols != cells)
                fail("the loader did not read " + subject.path + " cleanly");
        }
        start = secondsNow();
        const std::int64_t streamCells = loadWithStreamWords(subject.path);
        stream.push_back(secondsNow() - start);
        if (streamCells != cells + 1)
            fail("the >> baseline did not read " + subject.path + " whole");
        start = secondsNow();
        const std::int64_t read = readFileAndTouchGrid(subject.path, cells);
        floorTimes.push_back(secondsNow() - start);
        if (read != bytes)
            fail("cannot read " + subject.path);
    }
    figures.warmLoader = median(loader);
    figures.warmStream = median(stream);
    figures.warmFloor = median(floorTimes);
    return figures;
}

void printLoadTables(const std::vector<LoadSubject>& subjects, const std::vector<LoadFigures>& figures)
{
    std::printf("### Load, first in a fresh process (ms, median of N runs, file in the page cache)\n\n");
    std::printf("| maze | file MB | runs | loader | `>>` | floor | loader / floor | `>>` / loader |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|\n");
    for (std::size_t i = 0; i < subjects.size(); ++i) {
        const LoadFigures& f = figures[i];
        std::printf("| %d x %d | %.1f | %d | %.2f | %.2f | %.2f | %.2fx | %.2fx |\n", subjects[i].size,
            subjects[i].size, subjects[i].megabytes, f.freshRuns, f.freshLoader * 1e3, f.freshStream * 1e3,
            f.freshFloor * 1e3, f.freshLoader / f.freshFloor, f.freshStream / f.freshLoader);
    }
    std::printf("\n### Load, warm (repeated in one process; ms, median of N runs)\n\n");
    std::printf("| maze | runs | loader | `>>` | floor | loader MB/s | loader / floor | `>>` / loader |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|\n");
    for (std::size_t i = 0; i < subjects.size(); ++i) {
        const LoadFigures& f = figures[i];
        std::printf("| %d x %d | %d | %.2f | %.2f | %.2f | %.0f | %.2fx | %.2fx |\n", subjects[i].size,
            subjects[i].size, f.warmRuns, f.warmLoader * 1e3, f.warmStream * 1e3, f.warmFloor * 1e3,
            subjects[i].megabytes / f.warmLoader, f.warmLoader / f.warmFloor, f.warmStream / f.warmLoader);
    }
    std::printf("\nfloor: read() of the file in 1 MiB blocks, plus malloc and memset of 4 bytes a cell.\n");
}
