// Reading a maze in any form the tool knows, through one door for every
// subcommand: a maze file (the viewer's loader), a post-and-wall drawing or
// a binary contest map. The form is told from the content unless it is
// given: a binary map is 256 or 1024 bytes, none of them a printable
// character; a drawing starts with a post, 'o' or '+'; anything else is a
// maze file. A drawing without an 'S' or a 'G', and every binary map, get
// the contest's start and goal: the bottom-left cell, and the centre cell
// ((rows + 1) / 2, (cols + 1) / 2), each with a note that says so.
//
// Bounds: a maze file is read up to the loader's ItemReader::inputLimit
// (what follows is taken as the end of the file, with a message; with
// keepBytes a second look reads or keeps no more than was read), a drawing
// up to what its first line says the largest allowed grid can need, a binary
// map up to 1025 bytes. The input is read once, so a pipe or standard input
// ("-") works.
#pragma once

#include "maze/maze.h"
#include "tools/mazetool/io/input.h"

#include <cstdint>
#include <string>
#include <vector>

enum class MazeForm { mazeFile, posts, binaryMap };

// "maze", "posts" or "maz".
bool parseMazeForm(const std::string& name, MazeForm& form);
const char* mazeFormName(MazeForm form);

// The form of an input that starts with `start`: the first
// largeMapBytes + 1 bytes of it, or all of it when it is shorter.
MazeForm sniffMazeForm(const std::string& start);

struct CellChoice {
    long long row = 0; // counted from 1; 0 when none is chosen
    long long col = 0;
};

struct ReadRequest {
    bool formGiven = false;
    MazeForm form = MazeForm::mazeFile;
    bool keepBytes = false; // keep what a second look at a maze file's bytes needs, to find places
    CellChoice start; // in place of what the input says, when given
    CellChoice goal;
};

struct ReaderMessage {
    std::string text; // the whole line, with the input's name and place
    bool warning = true; // a fault of the input; false for a note
};

struct MazeSource {
    std::string name; // the path, or "standard input"
    MazeForm form = MazeForm::mazeFile;
    // Set when the input could not be read at all ("cannot open 'x': ..."):
    // then there are no messages and no maze.
    std::string failure;
    std::vector<LoadProblem> loadProblems; // a maze file's, as the loader gave them
    std::vector<ReaderMessage> messages; // everything to show, in order
    InputReplay bytes; // a maze file's bytes for a second look, when asked for
    int cellWidth = 0; // a drawing's
    bool goalMarked = false; // a drawing's goal came from a 'G'
    std::int64_t goalLine = 0; // where that 'G' stands
    std::int64_t goalColumn = 0;
};

// Reads the maze at `path` ("-" for standard input) into `maze`, and what
// there is to say about it into `source`. The maze is usable when it has
// cells; otherwise the messages (or the failure) say why.
void readMaze(const std::string& path, const ReadRequest& request, Maze& maze, MazeSource& source);
