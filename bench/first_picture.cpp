// The first-picture table (see first_picture.h). Every program runs with
// bench/first_swap_probe.c preloaded, which notes the first display call and
// ends the process at its first swap; runs of the programs rotate, so that a
// busy moment of the shared machine falls on all of them alike.
#include "first_picture.h"

#include "bench_options.h"
#include "child_process.h"
#include "immediate_walls.h"
#include "maze_generator.h"
#include "timing.h"

#include "maze/maze.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

const char* const firstPictureUsage = "[--first-sizes N,N,...] [--first-runs N] [--baseline-viewer VIEWER]";

namespace {

struct Split {
    double startupMs = 0.0; // exec to the first display call
    double firstFrameMs = 0.0; // the first display call to the first swap
};

// The swap count of 1 makes the probe end the program at its first swap, so no program has to exit
// by itself. A run without a swap ends the whole benchmark through fail, so every Split returned
// is a finished measurement.
Split runOnce(const std::string& program, const std::vector<std::string>& arguments)
{
    const ChildRun run = runUntilSwap(program, arguments, MAZE_BENCH_PROBE, 1, 600.0);
    if (!run.swapped)
        fail(run.failure);
    // Both times count from exec, so the first frame is their difference: a display call at 0.25 s
    // and a swap at 0.40 s give 250 ms and 150 ms.
    return { run.secondsToFirstDisplay * 1e3, (run.secondsToSwap - run.secondsToFirstDisplay) * 1e3 };
}

struct Program {
    const char* name;
    std::string path;
    std::vector<std::string> arguments;
    std::vector<Split> runs;
};

// Takes each median on its own, so the pair may come from two different runs. Runs of 100+50,
// 120+30 and 110+90 ms give 110 and 50; the total printed later is then 160, though the median of
// the three totals is 150.
Split medianOf(const std::vector<Split>& runs)
{
    std::vector<double> startups;
    std::vector<double> firsts;
    for (const Split& run : runs) {
        startups.push_back(run.startupMs);
        firsts.push_back(run.firstFrameMs);
    }
    return { median(startups), median(firsts) };
}

// A first frame of four million lines takes half a second or more.
int runsFor(int size, int most)
{
    // The larger limit has to be tested first, since a size of 4000 passes both tests. With the
    // default of 15 runs, 100 gets 15, 1000 gets 7 and 2000 gets 5; a smaller --first-runs, such
    // as 3, holds at every size.
    if (size >= 2000)
        return std::min(most, 5);
    if (size >= 1000)
        return std::min(most, 7);
    return most;
}

} // namespace

// Returns false and leaves `options` untouched for a name it doesn't know, so a caller can offer
// the option elsewhere. A run count that isn't a number reads as 0 and is raised to 1, which keeps
// the medians from having no runs.
bool parseFirstPictureOption(const std::string& option, const std::string& value, FirstPictureOptions& options)
{
    if (option == "--first-sizes")
        options.sizes = sizeList(value);
    else if (option == "--first-runs")
        options.runs = std::max(1, std::atoi(value.c_str()));
    else if (option == "--baseline-viewer")
        options.baselineViewer = value;
    else
        return false;
    return true;
}

void printFirstPicture(const FirstPictureOptions& options, const std::string& directory)
{
    const bool baseline = !options.baselineViewer.empty();
    std::printf("\n### First picture (ms, median of N runs each: start-up = exec to the first display call,"
                " first frame = that call to its swap)\n\n");
    std::printf("| maze | lines | runs | viewer start-up | viewer first frame | viewer total | bare start-up |"
                " bare first frame | bare total | total / bare | bare drawing one line, first frame |%s\n",
        baseline ? " baseline viewer start-up | baseline first frame | first frame / baseline's |" : "");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|%s\n", baseline ? "---:|---:|---:|" : "");
    bool warmed = false;
    for (int size : options.sizes) {
        const std::string path = directory + "/first-" + std::to_string(size) + ".maze";
        if (!writeRandomMaze(path, size, size))
            fail("cannot write " + path);
        // Loaded here only to count its lines for the row; the viewer reads the file itself in its
        // own process.
        Maze maze;
        maze.load(path.c_str());
        // The medians below pick the programs by index: 0 viewer, 1 bare, 2 one line, and 3 the
        // baseline when there is one. A new entry has to go after these or the indices must
        // change.
        std::vector<Program> programs {
            { "viewer", MAZE_BENCH_VIEWER, { path }, {} },
            { "bare", MAZE_BENCH_BARE, {}, {} },
            { "bare, one line", MAZE_BENCH_BARE, { "--one-line" }, {} },
        };
        if (baseline)
            programs.push_back({ "baseline", options.baselineViewer, { path }, {} });
        // The first runs load the libraries into the page cache and fill
        // Mesa's shader cache; they are not counted.
        for (int warm = warmed ? 1 : 2; warm > 0; --warm) {
            for (const Program& program : programs)
                runOnce(program.path, program.arguments);
        }
        // Only the first size gets two warm-up rounds; each later one gets a single round on its
        // own maze.
        warmed = true;
        const int runs = runsFor(size, options.runs);
        for (int run = 0; run < runs; ++run) {
            for (std::size_t turn = 0; turn < programs.size(); ++turn) {
                // Run 0 starts with program 0, run 1 with program 1 and so on, wrapping round.
                // With three programs run 1 goes 1, 2, 0, so each still runs exactly once per
                // round.
                Program& program = programs[(static_cast<std::size_t>(run) + turn) % programs.size()];
                program.runs.push_back(runOnce(program.path, program.arguments));
            }
        }
        const Split viewer = medianOf(programs[0].runs);
        const Split bare = medianOf(programs[1].runs);
        const Split oneLine = medianOf(programs[2].runs);
        const double viewerTotal = viewer.startupMs + viewer.firstFrameMs;
        const double bareTotal = bare.startupMs + bare.firstFrameMs;
        std::printf("| %d x %d | %lld | %d | %.1f | %.1f | %.1f | %.1f | %.1f | %.1f | %.2fx | %.1f |", size, size,
            wallLineCount(maze), runs, viewer.startupMs, viewer.firstFrameMs, viewerTotal, bare.startupMs,
            bare.firstFrameMs, bareTotal, viewerTotal / bareTotal, oneLine.firstFrameMs);
        if (baseline) {
            const Split other = medianOf(programs[3].runs);
            std::printf(" %.1f | %.1f | %.2fx |", other.startupMs, other.firstFrameMs,
                viewer.firstFrameMs / other.firstFrameMs);
        }
        std::printf("\n");
        // Shows each row as soon as its size is done, even when the output goes to a file or a
        // pipe.
        std::fflush(stdout);
        std::remove(path.c_str());
    }
}
