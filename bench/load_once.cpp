// One load in a fresh process, as the viewer does it: `loader` is
// Maze::load, `stream` the `>>` baseline. Times the load alone and prints
// the seconds and what was read (cells, and whether the load was clean), so
// the benchmark can tell a load that went wrong.
//
// Usage: maze_load_once loader|stream FILE
#include "load_baselines.h"
#include "timing.h"

#include "maze/maze.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    const std::string way = argc == 3 ? argv[1] : "";
    if (way != "loader" && way != "stream") {
        std::fprintf(stderr, "usage: maze_load_once loader|stream FILE\n");
        return 2;
    }
    long long cells = 0;
    bool clean = false;
    double seconds = 0.0;
    if (way == "loader") {
        Maze maze;
        const double start = secondsNow();
        const auto problems = maze.load(argv[2]);
        seconds = secondsNow() - start;
        cells = static_cast<long long>(maze.rows) * maze.cols;
        clean = problems.empty();
    } else {
        const double start = secondsNow();
        const std::int64_t read = loadWithStreamWords(argv[2]);
        seconds = secondsNow() - start;
        cells = read > 0 ? read - 1 : 0;
        clean = read > 0;
    }
    std::printf("%.9f %lld %s\n", seconds, cells, clean ? "clean" : "problems");
    return 0;
}
