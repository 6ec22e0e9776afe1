// The wall cache's tables (see frame_rate.h). The frames table runs the real
// viewer as its own process with bench/frame_rate_probe.c preloaded; its
// direct path is the same viewer with bench/old_gl_version.c preloaded too,
// which tells it the GL is too old for the copy. The crossover table times
// the viewer's display() in-process (bench/cache_crossover.cpp).
#include "frame_rate.h"

#include "bench_options.h"
#include "child_process.h"
#include "immediate_walls.h"
#include "maze_generator.h"
#include "timing.h"

#include "app/wall_cache.h"
#include "maze/maze.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

const char* const frameRateUsage
    = "[--frame-sizes N,N,...] [--crossover-sizes N,N,...] [--frame-seconds S] [--frame-runs N]";

namespace {

// Decimal, while the probe reports KiB: 51200 KiB become 52.4 MB.
constexpr double megabyte = 1e6;

struct FrameRun {
    double framesPerSecond = 0.0;
    double startupMs = 0.0; // exec to the first display call
    double firstFrameMs = 0.0; // the first display call to the first swap
    double peakMB = 0.0; // up to the end of the count
};

// `cached` starts the viewer as it is, and `direct` adds the old-GL preload that keeps it from
// copying. The viewer itself needs no option for either.
enum class Path { cached, direct };

// Runs the viewer once on one maze and turns the probe's single report line into figures. A run
// that reports nothing, or something unusable, ends the benchmark, so the callers needn't check
// the result.
FrameRun runViewer(const std::string& maze, Path path, double seconds)
{
    std::vector<std::string> preloads { MAZE_BENCH_FRAME_PROBE };
    if (path == Path::direct)
        preloads.emplace_back(MAZE_BENCH_OLD_GL);
    // The minimum of five frames lets a slow maze run past `seconds`: at one frame a second and a
    // 2 s limit, the probe still waits for five swaps and reports about 5 s, not a rate resting on
    // two frames.
    const ProbedRun run = runProbed(MAZE_BENCH_VIEWER, { maze }, preloads,
        { "BENCH_SECONDS=" + std::to_string(seconds), "BENCH_MIN_FRAMES=5" }, 600.0);
    if (!run.reported)
        fail(run.failure);
    // These five follow the order in which the probe prints them, so its format and this sscanf
    // must change together. Zero frames or zero elapsed time would spoil the rate, and a first
    // display of 0 means the probe saw no display callback.
    double firstSwap = 0.0;
    long frames = 0;
    double elapsed = 0.0;
    long peakKiB = -1;
    double firstDisplay = 0.0;
    if (std::sscanf(run.report.c_str(), "%lf %ld %lf %ld %lf", &firstSwap, &frames, &elapsed, &peakKiB, &firstDisplay)
            != 5
        || frames <= 0 || elapsed <= 0.0 || firstDisplay <= 0.0)
        fail("the frame probe's report cannot be read: " + run.report);
    // The start time is subtracted from a time the probe took on CLOCK_MONOTONIC, so both must be
    // on that clock. The rate uses the time that really passed: 120 frames in 2.0 s are 60 a
    // second.
    return { static_cast<double>(frames) / elapsed, (firstDisplay - run.startSeconds) * 1e3,
        (firstSwap - firstDisplay) * 1e3, static_cast<double>(peakKiB) * 1024.0 / megabyte };
}

struct FrameFigures {
    int size = 0;
    long long lines = 0;
    FrameRun cached; // medians, each figure on its own
    FrameRun direct;
};

// The result is filled by position and all four fields are doubles, so a changed field order in
// FrameRun would still compile and mix up the columns.
FrameRun medians(const std::vector<FrameRun>& runs)
{
    std::vector<double> rates;
    std::vector<double> startups;
    std::vector<double> firsts;
    std::vector<double> peaks;
    for (const FrameRun& run : runs) {
        rates.push_back(run.framesPerSecond);
        startups.push_back(run.startupMs);
        firsts.push_back(run.firstFrameMs);
        peaks.push_back(run.peakMB);
    }
    return { median(rates), median(startups), median(firsts), median(peaks) };
}

long long linesOf(const std::string& path)
{
    Maze maze;
    maze.load(path.c_str());
    return wallLineCount(maze);
}

// The name depends on the size alone, so a size in both lists, as 100 is by default, shares one
// file between the two tables.
std::string mazeFile(const std::string& directory, int size)
{
    std::string path = directory + "/frames-" + std::to_string(size) + ".maze";
    if (!writeRandomMaze(path, size, size))
        fail("cannot write " + path);
    return path;
}

// files[i] must be the maze of options.sizes[i], and there must be at least one file, since the
// first one serves for the warm-up.
std::vector<FrameFigures> measureFrames(const FrameRateOptions& options, const std::vector<std::string>& files)
{
    // One untimed run of each path first: the page cache, and Mesa's shader
    // cache for the copy's shader, are filled before anything counts.
    runViewer(files.front(), Path::cached, 0.1);
    runViewer(files.front(), Path::direct, 0.1);
    std::vector<FrameFigures> figures;
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::vector<FrameRun> cached;
        std::vector<FrameRun> direct;
        for (int run = 0; run < options.runs; ++run) {
            // Even runs start with the cache, odd ones with direct drawing. Three runs go cached,
            // direct, direct, cached, cached, direct, so a slow drift of the machine doesn't weigh
            // on one path alone.
            const bool cachedFirst = run % 2 == 0;
            if (cachedFirst)
                cached.push_back(runViewer(files[i], Path::cached, options.seconds));
            direct.push_back(runViewer(files[i], Path::direct, options.seconds));
            if (!cachedFirst)
                cached.push_back(runViewer(files[i], Path::cached, options.seconds));
        }
        figures.push_back({ options.sizes[i], linesOf(files[i]), medians(cached), medians(direct) });
    }
    return figures;
}

struct CrossoverFigures {
    int size = 0;
    long long lines = 0;
    double directMs = 0.0;
    double cachedMs = 0.0;
};

// Times all the mazes in one child process, which gets the files as its arguments and prints a
// line for each. The results are expected in the order of `files`, because crossoverLines compares
// neighbours.
std::vector<CrossoverFigures> measureCrossover(const std::vector<std::string>& files)
{
    std::vector<std::string> command { MAZE_BENCH_CROSSOVER };
    command.insert(command.end(), files.begin(), files.end());
    bool ok = false;
    const std::string output = runForOutput(command, ok);
    if (!ok)
        fail("the crossover timing failed (is there an X display?)");
    std::vector<CrossoverFigures> figures;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string tag;
        int rows = 0;
        CrossoverFigures f;
        // Lines with another tag or too few fields are skipped, so other output of the child does
        // no harm. The row count is read only to get past it; the column count stands for the
        // size, as these mazes are square.
        if (fields >> tag >> rows >> f.size >> f.lines >> f.directMs >> f.cachedMs && tag == "crossover")
            figures.push_back(f);
    }
    // Skipped lines show up here: a maze without a usable line ends the benchmark instead of
    // leaving a gap in the table.
    if (figures.size() != files.size())
        fail("the crossover timing reported " + std::to_string(figures.size()) + " of " + std::to_string(files.size())
            + " mazes");
    return figures;
}

// Where the copy starts to win for good, in lines: between the last size
// where drawing was faster and the next, by straight-line interpolation of
// the difference, so that a noisy win below a loss does not count. 0 if the
// copy won everywhere, -1 if it lost at the largest size.
long long crossoverLines(const std::vector<CrossoverFigures>& figures)
{
    auto gain = [&figures](std::size_t i) { return figures[i].directMs - figures[i].cachedMs; };
    // One past the end stands for "no loss found". The loop keeps overwriting it, so the last loss
    // remains, and a tie counts as a loss.
    std::size_t lastLoss = figures.size();
    for (std::size_t i = 0; i < figures.size(); ++i) {
        if (gain(i) <= 0.0)
            lastLoss = i;
    }
    // Both returns have to come before the interpolation, which reads the entry after the last
    // loss.
    if (lastLoss == figures.size())
        return 0;
    if (lastLoss + 1 == figures.size())
        return -1;
    // The next gain is above zero, as no loss follows, so the divisor is positive and the share
    // lies from 0 up to below 1. A gain of -0.1 ms at 1000 lines and +0.3 ms at 2000 gives 0.1 /
    // 0.4 = 0.25, hence 1250 lines. This needs the sizes in rising order.
    const double share = -gain(lastLoss) / (gain(lastLoss + 1) - gain(lastLoss));
    const auto span = static_cast<double>(figures[lastLoss + 1].lines - figures[lastLoss].lines);
    return figures[lastLoss].lines + static_cast<long long>(share * span);
}

std::string sizeName(int size)
{
    return std::to_string(size) + " x " + std::to_string(size);
}

} // namespace

// Text that isn't a number reads as 0 and is raised to the lower limit, 0.05 s or one run. An
// unknown name returns false and changes nothing.
bool parseFrameRateOption(const std::string& option, const std::string& value, FrameRateOptions& options)
{
    if (option == "--frame-sizes")
        options.sizes = sizeList(value);
    else if (option == "--crossover-sizes")
        options.crossoverSizes = sizeList(value);
    else if (option == "--frame-seconds")
        options.seconds = std::max(0.05, std::atof(value.c_str()));
    else if (option == "--frame-runs")
        options.runs = std::max(1, std::atoi(value.c_str()));
    else
        return false;
    return true;
}

// Writes the mazes of both tables before the first measurement and removes them after the last,
// because the two may share a file.
void printFrameRates(const FrameRateOptions& options, const std::string& directory)
{
    std::vector<std::string> frameFiles;
    for (int size : options.sizes)
        frameFiles.push_back(mazeFile(directory, size));
    std::vector<std::string> crossoverFiles;
    for (int size : options.crossoverSizes)
        crossoverFiles.push_back(mazeFile(directory, size));
    const std::vector<FrameFigures> frames = measureFrames(options, frameFiles);
    const std::vector<CrossoverFigures> crossover = measureCrossover(crossoverFiles);

    std::printf(
        "\n### Frames a second (the viewer, 600 x 600, counted over %.1f s after the first swap; median of %d runs;"
        " first frame from the first display call to its swap)\n\n",
        options.seconds, options.runs);
    std::printf(
        "| maze | lines | wall cache fps | walls drawn every frame fps | ratio | first frame ms | drawn every frame ms | ratio |"
        " start-up ms, cache / every frame | peak RSS MB | drawn every frame MB | less MB |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    for (const FrameFigures& f : frames) {
        // The two ratios read in opposite ways: above 1 the cache wins in frames a second, below 1
        // it wins in first-frame time. The last column is negative when the cache run had the
        // higher peak.
        std::printf("| %s | %lld | %.1f | %.1f | %.1fx | %.1f | %.1f | %.2fx | %.1f / %.1f | %.1f | %.1f | %.1f |\n",
            sizeName(f.size).c_str(), f.lines, f.cached.framesPerSecond, f.direct.framesPerSecond,
            f.cached.framesPerSecond / f.direct.framesPerSecond, f.cached.firstFrameMs, f.direct.firstFrameMs,
            f.cached.firstFrameMs / f.direct.firstFrameMs, f.cached.startupMs, f.direct.startupMs, f.cached.peakMB,
            f.direct.peakMB, f.direct.peakMB - f.cached.peakMB);
    }

    std::printf(
        "\n### Crossover (ms a frame of the viewer's display(), in-process, 600 x 600; median of 9 blocks)\n\n");
    std::printf("| maze | lines | walls drawn every frame | walls copied back | ratio |\n");
    std::printf("|---|---:|---:|---:|---:|\n");
    for (const CrossoverFigures& f : crossover) {
        std::printf("| %s | %lld | %.2f | %.2f | %.2fx |\n", sizeName(f.size).c_str(), f.lines, f.directMs, f.cachedMs,
            f.cachedMs / f.directMs);
    }
    // A result of 0, the copy winning everywhere, goes to the second message and prints as about 0
    // lines.
    const long long lines = crossoverLines(crossover);
    if (lines < 0)
        std::printf("\nThe copy was slower at the largest size measured.\n");
    else
        std::printf("\nThe copy is faster at every size from about %lld lines; the viewer copies from %lld.\n", lines,
            WallCache::defaultMinLines);

    for (const std::string& file : frameFiles)
        std::remove(file.c_str());
    // A file shared with the frames table is already gone here; the failed remove is ignored.
    for (const std::string& file : crossoverFiles)
        std::remove(file.c_str());
}
