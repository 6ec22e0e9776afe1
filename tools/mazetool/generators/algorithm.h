// The algorithm table: one row for each way mazetool carves a maze. `gen
// --algorithm`, its --help, the completion, the manual's list and the tests
// all walk these rows, so a new algorithm is its own file (its carver and
// its row) plus its line in algorithms().
#pragma once

#include "tools/mazetool/generators/carve_settings.h"
#include "tools/mazetool/generators/carved_sides.h"
#include "tools/mazetool/generators/random.h"
#include "tools/mazetool/generators/row_carver.h"

#include <string>
#include <vector>

struct Algorithm {
    const char* name = ""; // as --algorithm names it
    const char* texture = ""; // one line: what its mazes look like, for --help and the manual
    // Carves `carved` (every side closed, at least one cell), drawing from
    // `random` only, so that a seed gives the same maze on every machine;
    // `settings` are gen's options that shape it (growing-tree's pick).
    void (*carve)(CarvedSides& carved, Random& random, const CarveSettings& settings) = nullptr;
    // Why a rows x cols grid is refused before anything is carved, naming
    // an algorithm that can make it; null when every grid can be carved.
    std::string (*refusal)(long long rows, long long cols) = nullptr;
    bool perfect = true; // every cell reachable, one way between any two
    bool uniform = false; // every perfect maze of the grid equally likely
    bool takesPick = false; // shaped by --pick (CarveSettings::pick)
    // For an algorithm that carves row by row: its row carver, which makes
    // the same maze as `carve` from the same draws. Null for the others.
    RowCarverMaker rowCarver = nullptr;
    // For an algorithm whose mazes have a start and a goal of their own (a
    // contest maze's bottom-left cell and centre room): where they are in
    // what was carved, counted from 1. Null for gen's defaults.
    void (*ends)(const CarvedSides& carved, int& startRow, int& startCol, int& goalRow, int& goalCol) = nullptr;
};

// Every algorithm, the default (gen's, without --algorithm) first.
const std::vector<const Algorithm*>& algorithms();

// Why `algorithm` cannot carve a rows x cols grid; empty when it can.
std::string refusalOf(const Algorithm& algorithm, long long rows, long long cols);

// What a refusal points at when no faster algorithm of the same kind can
// make the grid: "--algorithm backtracker", the default, which makes any.
std::string defaultAlgorithmChoice();

// The algorithm of that name; null when there is none.
const Algorithm* findAlgorithm(const char* name);

// The rows other files name; the rest are declared where the table lists them.
extern const Algorithm backtrackerAlgorithm;
extern const Algorithm wilsonAlgorithm;
extern const Algorithm contestAlgorithm;
