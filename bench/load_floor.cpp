// The floor of a first load, as its own small process: what any loader must
// do at least (read() the file, own a grid written once) and nothing more,
// timed from the start of the work to its end. Prints the seconds and the
// bytes read.
//
// Usage: maze_load_floor FILE CELLS huge|ordinary
#include "load_baselines.h"
#include "timing.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    const std::string where = argc == 4 ? argv[3] : "";
    if (where != "huge" && where != "ordinary") {
        std::fprintf(stderr, "usage: maze_load_floor FILE CELLS huge|ordinary\n");
        return 2;
    }
    const std::int64_t cells = std::atoll(argv[2]);
    const FloorGrid grid = where == "huge" ? FloorGrid::hugePages : FloorGrid::ordinaryPages;
    const double start = secondsNow();
    const std::int64_t bytes = readFileAndTouchGrid(argv[1], cells, grid);
    const double seconds = secondsNow() - start;
    std::printf("%.9f %lld\n", seconds, static_cast<long long>(bytes));
    return bytes < 0 ? 1 : 0;
}
