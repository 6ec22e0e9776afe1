// The benchmark's tables for the wall cache: how many frames a second the
// real viewer shows with it and when drawing its walls every frame, its first
// frame and peak memory either way, and the crossover in lines below which
// drawing the walls is cheaper than copying them back.
#pragma once

#include <string>
#include <vector>

struct FrameRateOptions {
    std::vector<int> sizes { 100, 300, 1000, 2000 }; // square mazes of the frames table
    std::vector<int> crossoverSizes { 10, 20, 30, 40, 50, 60, 70, 100 };
    double seconds = 2.0; // frames are counted this long after the first swap
    int runs = 3; // viewer runs per maze and path, alternating; medians
};

// Usage text of the options below, for the benchmark's usage line.
extern const char* const frameRateUsage;

// Takes `option` with its `value` when it is one of the frame-rate options.
bool parseFrameRateOption(const std::string& option, const std::string& value, FrameRateOptions& options);

// Writes the mazes into `directory`, measures, prints the tables as
// Markdown, removes the mazes. Ends the program with a message if a run fails.
void printFrameRates(const FrameRateOptions& options, const std::string& directory);
