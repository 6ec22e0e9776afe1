// What Maze::move promises about one step, checked on its answer by both
// fuzz targets.
#pragma once

#include "common/vec3.h"
#include "maze/maze.h"

// Aborts, printing the step, when `got` = maze.move(from, to) breaks a rule.
void checkStep(const Maze& maze, Vec3 from, Vec3 to, Vec3 got);
