// The walls baseline: the viewer's lines emitted with glBegin, one
// glVertex2f per vertex and glEnd, in the viewer's order, every frame.
#pragma once

#include "maze/maze.h"

void drawWallsImmediate(const Maze& maze);

// How many lines a maze's walls make.
long long wallLineCount(const Maze& maze);
