// The program's state, with static lifetime.
#include "app/app.h"
#include "app/wall_cache.h"

Maze maze;
ShapeList shapes;
int windowWidth = 0;
int windowHeight = 0;
float lastMouseX = 0.0F;
float lastMouseY = 0.0F;
WallCache wallCache;
