// The load tables of `make bench`: Maze::load against the `>>` loader and
// the floor, first in a fresh process per run (as the viewer loads) and
// warm, repeated in the benchmark's own process.
#pragma once

#include <string>
#include <vector>

struct LoadSubject {
    int size = 0; // rows = cols
    std::string path;
    double megabytes = 0.0;
};

// Medians, in seconds, of one way of loading.
struct LoadTimes {
    double loader = 0.0;
    double stream = 0.0;
    double floorOnHugePages = 0.0;
    double floorOnOrdinaryPages = 0.0;
    // The floor is the faster of its two ways of holding the grid.
    double floor() const { return floorOnHugePages < floorOnOrdinaryPages ? floorOnHugePages : floorOnOrdinaryPages; }
};

struct LoadFigures {
    int freshRuns = 0;
    LoadTimes fresh;
    // The fastest run of each way: what is left when a run does not pay for
    // the pages the run before it gave back (see docs/performance.md).
    LoadTimes freshFastest;
    int warmRuns = 0;
    LoadTimes warm;
};

// `loadOnce` and `floor` are the maze_load_once and maze_load_floor programs.
// Exits the benchmark with a message if any load does not read the file whole.
LoadFigures measureLoad(const LoadSubject& subject, const std::string& loadOnce, const std::string& floor);

void printLoadTables(const std::vector<LoadSubject>& subjects, const std::vector<LoadFigures>& figures);
