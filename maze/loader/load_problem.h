// What the loader tells its caller about a maze file it could not read as
// written. Loading always goes on; these only explain what the window shows.
#pragma once

#include <cstdint>
#include <string>

struct LoadProblem {
    enum class Kind {
        cannotOpen, // the file could not be opened; the maze is empty
        readError, // reading stopped at an error of the system
        inputTooLong, // the input went on past ItemReader::inputLimit; the rest was taken as its end
        malformedInteger, // an integer item has no digit where one is due
        endsEarly, // the file ends before all items were read
        emptyGrid, // zero or negative rows or columns
        gridTooLarge, // more cells than Maze::maxCells, or a side longer than Maze::maxSide
        outOfMemory, // the grid could not be allocated
        startOutside, // the start cell is not a cell of the grid
        goalOutside, // the goal cell is not a cell of the grid
    };

    Kind kind = Kind::cannotOpen;
    std::int64_t line = 0; // 1-based place in the file; 0 where there is none
    std::int64_t column = 0;
    std::string message; // without the file's name
};

// One line for the user: "x.maze:3:7: malformed integer for the start row",
// "x.maze: file ends before ...", or "cannot open 'x.maze': ...".
std::string describe(const LoadProblem& problem, const std::string& path);
