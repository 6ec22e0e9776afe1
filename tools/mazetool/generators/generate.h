// Making mazes: a perfect maze by one of three algorithms, and braiding,
// which opens dead ends into loops. All draw from the given Random only.
#pragma once

#include "maze/maze.h"
#include "tools/mazetool/generators/random.h"

#include <string>

enum class Algorithm { backtracker, kruskal, wilson };

// "backtracker", "kruskal" or "wilson"; false for any other name.
bool parseAlgorithm(const std::string& name, Algorithm& algorithm);

// Closes every side of `maze` (already sized) and carves a perfect maze:
// every cell reachable, one path between any two, both copies of each side
// equal, the outer border closed.
void carvePerfectMaze(Maze& maze, Algorithm algorithm, Random& random);

// Opens `fraction` (0 to 1) of the dead ends of a carved maze, each into a
// neighbour, preferring a neighbour that is a dead end too. 1 leaves no dead
// end that has an inner side to open.
void braid(Maze& maze, double fraction, Random& random);
