/*
 * Turns a comma-separated list into checked sizes, ending the process on the first bad one.
 */
#include "bench_options.h"

#include "maze/maze.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

void fail(const std::string& message)
{
    std::fprintf(stderr, "maze_bench: %s\n", message.c_str());
    std::exit(1);
}

std::vector<int> sizeList(const std::string& text)
{
    std::vector<int> sizes;
    std::stringstream list(text);
    for (std::string item; std::getline(list, item, ',');) {
        const int size = std::atoi(item.c_str());
        // Widened before multiplying: 65536 squared would overflow int. Text without leading
        // digits gives 0 and is refused too.
        if (size <= 0 || static_cast<long long>(size) * size > Maze::maxCells)
            fail("a size must be from 1 to 4096");
        sizes.push_back(size);
    }
    return sizes;
}
