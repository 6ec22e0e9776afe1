// The load tables (see load_table.h). Runs of the three ways alternate, so
// that a busy moment of the shared machine falls on all of them alike.
#include "load_table.h"

#include "bench_options.h"
#include "child_process.h"
#include "load_baselines.h"
#include "timing.h"

#include "maze/maze.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace {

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

namespace {

double fastest(const std::vector<double>& times)
{
    return *std::min_element(times.begin(), times.end());
}

// The four ways, each run as its own process `runs` times; the order
// rotates, so that none always follows another. Medians into `typical`,
// the fastest runs into `best`.
void measureFresh(const LoadSubject& subject, const std::string& loadOnce, const std::string& floor, int runs,
    long long cells, long long bytes, LoadTimes& typical, LoadTimes& best)
{
    std::vector<double> loader;
    std::vector<double> stream;
    std::vector<double> floorHuge;
    std::vector<double> floorOrdinary;
    const std::string cellText = std::to_string(cells);
    for (int run = 0; run < runs; ++run) {
        for (int turn = 0; turn < 4; ++turn) {
            switch ((run + turn) % 4) {
            case 0:
                loader.push_back(runFresh({ loadOnce, "loader", subject.path }, cells, true));
                break;
            case 1:
                stream.push_back(runFresh({ loadOnce, "stream", subject.path }, cells, true));
                break;
            case 2:
                floorHuge.push_back(runFresh({ floor, subject.path, cellText, "huge" }, bytes, false));
                break;
            default:
                floorOrdinary.push_back(runFresh({ floor, subject.path, cellText, "ordinary" }, bytes, false));
                break;
            }
        }
    }
    typical = { median(loader), median(stream), median(floorHuge), median(floorOrdinary) };
    best = { fastest(loader), fastest(stream), fastest(floorHuge), fastest(floorOrdinary) };
}

// The same, repeated in this process: the file and the allocator warm.
LoadTimes measureWarm(const LoadSubject& subject, int runs, long long cells, long long bytes)
{
    std::vector<double> loader;
    std::vector<double> stream;
    std::vector<double> floorHuge;
    std::vector<double> floorOrdinary;
    for (int run = 0; run < runs; ++run) {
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
        for (const FloorGrid grid : { FloorGrid::hugePages, FloorGrid::ordinaryPages }) {
            start = secondsNow();
            const std::int64_t read = readFileAndTouchGrid(subject.path, cells, grid);
            (grid == FloorGrid::hugePages ? floorHuge : floorOrdinary).push_back(secondsNow() - start);
            if (read != bytes)
                fail("cannot read " + subject.path);
        }
    }
    return { median(loader), median(stream), median(floorHuge), median(floorOrdinary) };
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
    // A first load swings more than a warm one (where its grid's pages come
    // from decides much of it), so it gets more runs at every size.
    figures.freshRuns = runsFor(subject.megabytes, 9, 21);
    measureFresh(subject, loadOnce, floor, figures.freshRuns, cells, bytes, figures.fresh, figures.freshFastest);
    figures.warmRuns = runsFor(subject.megabytes, 5, 41);
    figures.warm = measureWarm(subject, figures.warmRuns, cells, bytes);
    return figures;
}

void printLoadTables(const std::vector<LoadSubject>& subjects, const std::vector<LoadFigures>& figures)
{
    std::printf("### Load, first in a fresh process (ms, median of N runs, file in the page cache)\n\n");
    std::printf("| maze | file MB | runs | loader | `>>` | floor, huge pages | floor, 4 KiB pages | loader / floor |"
                " `>>` / loader | fastest loader | fastest floor | fastest / fastest |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    for (std::size_t i = 0; i < subjects.size(); ++i) {
        const LoadTimes& f = figures[i].fresh;
        const LoadTimes& best = figures[i].freshFastest;
        std::printf("| %d x %d | %.1f | %d | %.3f | %.2f | %.3f | %.3f | %.2fx | %.2fx | %.3f | %.3f | %.2fx |\n",
            subjects[i].size, subjects[i].size, subjects[i].megabytes, figures[i].freshRuns, f.loader * 1e3,
            f.stream * 1e3, f.floorOnHugePages * 1e3, f.floorOnOrdinaryPages * 1e3, f.loader / f.floor(),
            f.stream / f.loader, best.loader * 1e3, best.floor() * 1e3, best.loader / best.floor());
    }
    std::printf("\n### Load, warm (repeated in one process; ms, median of N runs)\n\n");
    std::printf(
        "| maze | runs | loader | `>>` | floor, huge pages | floor, 4 KiB pages | loader MB/s | loader / floor |"
        " `>>` / loader |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    for (std::size_t i = 0; i < subjects.size(); ++i) {
        const LoadTimes& f = figures[i].warm;
        std::printf("| %d x %d | %d | %.3f | %.2f | %.3f | %.3f | %.0f | %.2fx | %.2fx |\n", subjects[i].size,
            subjects[i].size, figures[i].warmRuns, f.loader * 1e3, f.stream * 1e3, f.floorOnHugePages * 1e3,
            f.floorOnOrdinaryPages * 1e3, subjects[i].megabytes / f.loader, f.loader / f.floor(), f.stream / f.loader);
    }
    std::printf("\nfloor: read() of the file through one 64 KiB block, and a grid of 4 bytes a cell written once, on"
                " huge pages or on 4 KiB pages; loader / floor is against the faster of the two.\n");
}
