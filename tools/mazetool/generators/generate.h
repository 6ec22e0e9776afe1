// Making mazes: a perfect maze by one of the algorithm table's rows, and
// braiding, which opens dead ends into loops. All draw from the given Random
// only.
#pragma once

#include "maze/maze.h"
#include "tools/mazetool/generators/algorithm.h"
#include "tools/mazetool/generators/carved_sides.h"
#include "tools/mazetool/generators/random.h"

// Closes every side of `maze` (already sized) and carves a perfect maze:
// every cell reachable, one path between any two, both copies of each side
// equal, the outer border closed.
// An algorithm with ends of its own (Algorithm::ends) also sets the maze's
// start and goal.
void carvePerfectMaze(
    Maze& maze, const Algorithm& algorithm, Random& random, const CarveSettings& settings = CarveSettings());

// The same maze (the same draws) as carved sides only, which take a quarter
// of the cells' memory and can be written out a row at a time.
void carvePerfect(
    CarvedSides& carved, const Algorithm& algorithm, Random& random, const CarveSettings& settings = CarveSettings());

// Opens `fraction` (0 to 1) of the dead ends of a carved maze, each into a
// neighbour, preferring a neighbour that is a dead end too. 1 leaves no dead
// end that has an inner side to open.
void braid(Maze& maze, double fraction, Random& random);
