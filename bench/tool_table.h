// The benchmark's table for mazetool: each command at a few sizes, run as
// its own process as a user runs it, in nanoseconds a cell, against the
// first load of the same maze in a fresh process and a read() of the file
// the command wrote, with the command's peak memory.
#pragma once

#include <string>
#include <vector>

struct ToolTableOptions {
    std::vector<int> sizes { 1000, 4000 }; // square mazes
    int runs = 5; // of each command; min, median and max are shown
    bool longStrips = true; // also Wilson's walks on a long strip and a line of cells
};

// Usage text of the options below, for the benchmark's usage line.
extern const char* const toolTableUsage;

// Takes `option` with its `value` when it is one of the table's options.
bool parseToolTableOption(const std::string& option, const std::string& value, ToolTableOptions& options);

// Makes the mazes in `directory` with mazetool itself, measures, prints
// the table as Markdown, removes what it wrote. Ends the program with a
// message if a run fails.
void printToolTable(const ToolTableOptions& options, const std::string& directory);
