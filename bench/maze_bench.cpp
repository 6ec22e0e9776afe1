// `make bench`: generates mazes of several sizes and measures, side by side
// in one run, the loader against two yardsticks, the wall drawing against
// immediate mode, a large maze's first frame and reshapes with the walls
// joined and drawn wall by wall, the viewer's start-up and first picture
// against a bare freeglut program, and the viewer's peak memory. Prints the
// results as Markdown tables. Needs an X display (make bench provides a
// virtual one).
//
// Usage: maze_bench [--sizes N,N,...] [--redraw-sizes N,N,...] [--keep-files DIR]
//                   and the options of first_picture.h, frame_rate.h and tool_table.h
#include "bench_options.h"
#include "child_process.h"
#include "first_picture.h"
#include "frame_rate.h"
#include "load_table.h"
#include "maze_generator.h"
#include "timing.h"
#include "tool_table.h"

#include "maze/grid_size.h"
#include "maze/maze.h"
#include "maze/messages.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The two size lists are independent: `sizes` feeds the load, wall and memory tables,
// `redrawSizes` only the table of first frames and reshapes. The last three members are filled by
// their own parsers and handed on to the print functions at the end of main.
struct Options {
    std::vector<int> sizes { 100, 300, 1000, 4000 };
    std::vector<int> redrawSizes { 10, 100, 1000, 2000, 4000 };
    std::string directory; // where the maze files go; a fresh temporary one if empty
    FirstPictureOptions firstPicture;
    FrameRateOptions frames;
    ToolTableOptions tool;
};

// One generated maze on disk. Results are matched to these by position, so a list of them must
// keep its order from makeMaze until the tables are printed.
struct MazeFile {
    int size = 0; // rows = cols
    std::string path;
    double megabytes = 0.0;
};

// One line of the redraw program's output. `linesDrawn` is -1 when GL offers no queries to count
// with, hence a signed type; the times are medians in milliseconds.
struct RedrawFigures {
    int size = 0;
    long long lines = 0;
    long long linesDrawn = 0; // as GL counted them, joined
    double firstMs = 0.0;
    double firstWallByWallMs = 0.0;
    double reshapeMs = 0.0;
    double reshapeWallByWallMs = 0.0;
};

// Carries no size of its own: entry i belongs to the i-th file given to measureWalls.
struct WallFigures {
    long long lines = 0;
    double frameMs = 0.0;
    double baselineMs = 0.0;
    double firstMs = 0.0;
    double baselineFirstMs = 0.0;
};

// Decimal, not 1024 * 1024, and a double, so that dividing a byte count by it keeps the fraction.
constexpr double megabyte = 1e6;
constexpr double memoryAllowanceMB = 40.0; // what the viewer may hold besides the grid and its vertex data
// 16384 * 4 * 2 = 131072 bytes, or 0.13 MB: the same at every maze size, so it hardly moves the
// budget.
constexpr double batchBufferMB = 16384.0 * 4 * 2 / megabyte; // the wall drawing's one batch of short vertices

// Splits at commas. atoi turns a word or an empty item into 0, which the range check then refuses,
// so "100,,300" ends the benchmark while "100,300" gives two sizes. The order given is the order
// of the table rows.
std::vector<int> sizeList(const std::string& text)
{
    std::vector<int> sizes;
    std::stringstream list(text);
    for (std::string item; std::getline(list, item, ',');) {
        const int size = std::atoi(item.c_str());
        if (checkGridSize(size, size) != SizeProblem::none)
            fail("a size must be from 1 to 4096");
        sizes.push_back(size);
    }
    return sizes;
}

// Options come strictly in pairs of name and value. An option given twice keeps the later value
// for the three handled here.
Options parseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // A name in last place has no value, whatever the name is, so a lone "--help" ends here
        // with the usage text too.
        if (i + 1 >= argc)
            fail(std::string("usage: maze_bench [--sizes N,N,...] [--redraw-sizes N,N,...] [--keep-files DIR] ")
                + firstPictureUsage + " " + frameRateUsage + " " + toolTableUsage);
        const std::string value = argv[++i];
        if (option == "--sizes") {
            options.sizes = sizeList(value);
        } else if (option == "--redraw-sizes") {
            options.redrawSizes = sizeList(value);
        } else if (option == "--keep-files") {
            options.directory = value;
        } else if (!parseFirstPictureOption(option, value, options.firstPicture)
            && !parseFrameRateOption(option, value, options.frames)
            && !parseToolTableOption(option, value, options.tool)) {
            // Reached only after the three parsers have each returned false; the && chain stops at
            // the first one that accepts the option.
            fail("unknown option " + option);
        }
    }
    return options;
}

// Gives 0 rather than failing when the file cannot be examined.
double fileMegabytes(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? static_cast<double>(info.st_size) / megabyte : 0.0;
}

// The name depends on the size alone, so a size in both lists, such as 100 by default, is written
// twice to one path. The default seed makes both writings identical, and the earlier MazeFile
// stays valid.
MazeFile makeMaze(const std::string& directory, int size)
{
    MazeFile file;
    file.size = size;
    file.path = directory + "/maze-" + std::to_string(size) + ".maze";
    if (!writeRandomMaze(file.path, size, size))
        fail("cannot write " + file.path);
    file.megabytes = fileMegabytes(file.path);
    return file;
}

// Runs one child process for all the files and reads its output by the tag that starts each line;
// lines with other tags are skipped. `renderer` is left as the caller set it if no line names one.
std::vector<WallFigures> measureWalls(const std::vector<MazeFile>& files, std::string& renderer)
{
    std::vector<std::string> command { MAZE_BENCH_WALLS };
    for (const MazeFile& file : files)
        command.push_back(file.path);
    bool ok = false;
    const std::string output = runForOutput(command, ok);
    if (!ok)
        fail("the wall timing failed (is there an X display?)");
    std::vector<WallFigures> walls;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string tag;
        fields >> tag;
        if (tag == "renderer") {
            // std::ws drops the blank after the tag, and getline then takes the rest, so a
            // renderer name with spaces in it stays whole.
            std::getline(fields >> std::ws, renderer);
        } else if (tag == "walls") {
            int rows = 0;
            int cols = 0;
            WallFigures figures;
            fields >> rows >> cols >> figures.lines >> figures.frameMs >> figures.baselineMs >> figures.firstMs
                >> figures.baselineFirstMs;
            walls.push_back(figures);
        }
    }
    // main reads walls[i] beside files[i], so a missing line would put figures next to the wrong
    // maze or read past the end.
    if (walls.size() != files.size())
        fail("the wall timing reported " + std::to_string(walls.size()) + " of " + std::to_string(files.size())
            + " mazes");
    return walls;
}

// Callers need no check of their own: a run that returns has made its `swaps` buffer swaps, and
// its peak memory can be used.
ChildRun runOrFail(const std::string& program, const std::vector<std::string>& arguments, int swaps)
{
    ChildRun run = runUntilSwap(program, arguments, MAZE_BENCH_PROBE, swaps, 300.0);
    if (!run.swapped)
        fail(run.failure);
    return run;
}

std::vector<RedrawFigures> measureRedraws(const std::vector<MazeFile>& files)
{
    std::vector<std::string> command { MAZE_BENCH_REDRAW };
    for (const MazeFile& file : files)
        command.push_back(file.path);
    bool ok = false;
    const std::string output = runForOutput(command, ok);
    if (!ok)
        fail("the redraw timing failed (is there an X display?)");
    std::vector<RedrawFigures> redraws;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string tag;
        int rows = 0;
        RedrawFigures f;
        // The fields follow the order the redraw program prints. The row count is read only to
        // step over it, and the column count becomes `size`, since these mazes are square. A line
        // that does not parse in full is dropped, which the count below then turns into a failure.
        if (fields >> tag >> rows >> f.size >> f.lines >> f.linesDrawn >> f.firstMs >> f.firstWallByWallMs
                >> f.reshapeMs >> f.reshapeWallByWallMs
            && tag == "redraw")
            redraws.push_back(f);
    }
    if (redraws.size() != files.size())
        fail("the redraw timing reported " + std::to_string(redraws.size()) + " of " + std::to_string(files.size())
            + " mazes");
    return redraws;
}

std::string firstLineOf(const std::string& path, const std::string& prefix)
{
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        // rfind with position 0 can match only at the start, so this tests for a prefix without
        // searching the line.
        if (line.rfind(prefix, 0) == 0) {
            const std::size_t colon = line.find(':');
            // Steps over the colon and the blank after it: "model name : X" gives "X".
            return colon == std::string::npos ? line : line.substr(colon + 2);
        }
    }
    return "unknown";
}

// Takes the first three fields, the averages over 1, 5 and 15 minutes.
std::string loadAverage()
{
    std::ifstream file("/proc/loadavg");
    std::string one;
    std::string five;
    std::string fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = parseOptions(argc, argv);
    std::string directory = options.directory;
    bool removeDirectory = false;
    if (directory.empty()) {
        const char* tmp = std::getenv("TMPDIR");
        // mkdtemp writes the chosen name over the X's, so it needs a string it may change, and
        // `pattern` holds the real path only after the call.
        std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/maze-bench-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr)
            fail("cannot make a temporary directory");
        directory = pattern;
        removeDirectory = true;
    } else {
        // The result is ignored because the directory may exist already; if it cannot be used,
        // makeMaze fails on its first file.
        mkdir(directory.c_str(), 0755);
    }

    // Read before the mazes are written, so that the benchmark's own work does not count in it.
    const std::string loadBefore = loadAverage();
    std::vector<MazeFile> files;
    files.reserve(options.sizes.size());
    for (int size : options.sizes)
        files.push_back(makeMaze(directory, size));
    std::vector<MazeFile> redrawFiles;
    for (int size : options.redrawSizes)
        redrawFiles.push_back(makeMaze(directory, size));

    std::vector<LoadSubject> loadSubjects;
    std::vector<LoadFigures> loads;
    loadSubjects.reserve(files.size());
    loads.reserve(files.size());
    for (const MazeFile& file : files) {
        loadSubjects.push_back({ file.size, file.path, file.megabytes });
        // Each maze is measured completely before the next, and both vectors grow together because
        // printLoadTables pairs them by index.
        loads.push_back(measureLoad(loadSubjects.back(), MAZE_BENCH_LOAD_ONCE, MAZE_BENCH_LOAD_FLOOR));
    }
    std::string renderer = "unknown";
    const std::vector<WallFigures> walls = measureWalls(files, renderer);
    const std::vector<RedrawFigures> redraws = measureRedraws(redrawFiles);
    std::vector<double> peakMB;
    peakMB.reserve(files.size());
    // Two swaps for the viewer, to take in its second frame; the bare programs below are stopped
    // at their first.
    for (const MazeFile& file : files)
        peakMB.push_back(runOrFail(MAZE_BENCH_VIEWER, { file.path }, 2).peakResidentBytes / megabyte);
    const double barePeakMB = runOrFail(MAZE_BENCH_BARE, {}, 1).peakResidentBytes / megabyte;
    const double oneLinePeakMB = runOrFail(MAZE_BENCH_BARE, { "--one-line" }, 1).peakResidentBytes / megabyte;

    std::printf("Machine: %s, %ld cores online; %s\n", firstLineOf("/proc/cpuinfo", "model name").c_str(),
        sysconf(_SC_NPROCESSORS_ONLN), renderer.c_str());
    // The second average is read here, after the load, wall, redraw and memory runs but before the
    // measurements printed further down.
    std::printf("Load average before / after: %s / %s\n\n", loadBefore.c_str(), loadAverage().c_str());

    printLoadTables(loadSubjects, loads);

    std::printf("\n### Walls (ms per frame, median; draw + glFinish, 600 x 600, viewer's GL state)\n\n");
    std::printf("| maze | lines | Maze::draw | immediate | ratio | first frame | immediate first | ratio |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|\n");
    for (std::size_t i = 0; i < files.size(); ++i) {
        const WallFigures& w = walls[i];
        // Both ratios put Maze::draw on top, so below 1 means it is faster: 2 ms against 8 ms
        // prints 0.25x.
        std::printf("| %s | %lld | %.2f | %.2f | %.2fx | %.2f | %.2f | %.2fx |\n",
            sizeName(files[i].size, files[i].size).c_str(), w.lines, w.frameMs, w.baselineMs, w.frameMs / w.baselineMs,
            w.firstMs, w.baselineFirstMs, w.firstMs / w.baselineFirstMs);
    }

    std::printf("\n### First frame and reshape (ms, median; the viewer's display() in its own 600 x 600 window;"
                " joined walls against the same frame drawn wall by wall)\n\n");
    std::printf(
        "| maze | lines | lines drawn | first frame | wall by wall | ratio | reshape | wall by wall | ratio |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    for (const RedrawFigures& r : redraws) {
        std::printf("| %s | %lld | %lld | %.2f | %.2f | %.2fx | %.2f | %.2f | %.2fx |\n",
            sizeName(r.size, r.size).c_str(), r.lines, r.linesDrawn, r.firstMs, r.firstWallByWallMs,
            r.firstMs / r.firstWallByWallMs, r.reshapeMs, r.reshapeWallByWallMs, r.reshapeMs / r.reshapeWallByWallMs);
    }

    printFirstPicture(options.firstPicture, directory);

    std::printf("\n### Memory (peak resident set of the viewer up to its second frame)\n\n");
    std::printf("| maze | peak RSS MB | above the one-line program MB | grid MB | budget MB | within budget |\n");
    std::printf("|---|---:|---:|---:|---:|---|\n");
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto size = static_cast<double>(files[i].size);
        // For size 1000: 4,000,000 bytes of cells and 8,000 of row table make 4.008 MB, and the
        // budget is 4.008 + 0.131 + 40, printed as 44.1.
        const double gridMB = (4.0 * size * size + 8.0 * size) / megabyte;
        const double budgetMB = gridMB + batchBufferMB + memoryAllowanceMB;
        // The verdict compares the viewer's whole peak with the budget, not the difference shown
        // in the column before.
        std::printf("| %s | %.1f | %.1f | %.1f | %.1f | %s |\n", sizeName(files[i].size, files[i].size).c_str(),
            peakMB[i], peakMB[i] - oneLinePeakMB, gridMB, budgetMB, peakMB[i] <= budgetMB ? "yes" : "no");
    }
    std::printf("| bare freeglut program | %.1f | | | | |\n", barePeakMB);
    std::printf("| bare program drawing one line | %.1f | | | | |\n", oneLinePeakMB);
    std::printf("\nBudget: the grid (4 bytes a cell + the row table) + the vertex data kept (%.2f MB) + %.0f MB.\n",
        batchBufferMB, memoryAllowanceMB);

    // These two are given the maze directory as well, so they must run before it is removed.
    printFrameRates(options.frames, directory);
    printToolTable(options.tool, directory);

    // Only a directory made here is removed; one named with --keep-files stays with its mazes. For
    // a size in both lists the second remove finds nothing, which does no harm.
    if (removeDirectory) {
        for (const MazeFile& file : files)
            std::remove(file.path.c_str());
        for (const MazeFile& file : redrawFiles)
            std::remove(file.path.c_str());
        // rmdir takes only an empty directory, so the files have to go first.
        rmdir(directory.c_str());
    }
    return 0;
}
