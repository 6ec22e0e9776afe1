// The floor of a first load, as its own small process: what any loader must
// do at least (read() the file, allocate and touch the grid) and nothing
// more, timed from the start of the work to its end. Prints the seconds and
// the bytes read.
//
// Usage: maze_load_floor FILE CELLS
#include "load_baselines.h"
#include "timing.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: maze_load_floor FILE CELLS\n");
        return 2;
    }
    const std::int64_t cells = std::atoll(argv[2]);
    const double start = secondsNow();
    const std::int64_t bytes = readFileAndTouchGrid(argv[1], cells);
    const double seconds = secondsNow() - start;
    std::printf("%.9f %lld\n", seconds, static_cast<long long>(bytes));
    return bytes < 0 ? 1 : 0;
}
