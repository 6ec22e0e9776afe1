// The benchmark's time to the first picture: the viewer as its own process
// on mazes of several sizes against the bare freeglut program opening the
// same window (and, when given, another viewer on the same mazes), each
// split into start-up (exec to the first display call) and the first frame
// (that call to its swap), so that the start-up both share does not pull
// the first frame's ratio towards 1.
#pragma once

#include <string>
#include <vector>

struct FirstPictureOptions {
    std::vector<int> sizes { 10, 100, 1000, 2000, 4000 }; // square mazes
    int runs = 15; // runs of each program per maze up to 100 x 100; fewer above (see runsFor)
    std::string baselineViewer; // another viewer to time on the same mazes; none if empty
};

extern const char* const firstPictureUsage;

// Takes `option` with its `value` when it is one of the options above.
bool parseFirstPictureOption(const std::string& option, const std::string& value, FirstPictureOptions& options);

// Writes the mazes into `directory`, measures, prints the table as
// Markdown, removes the mazes. Ends the program with a message if a run
// fails.
void printFirstPicture(const FirstPictureOptions& options, const std::string& directory);
