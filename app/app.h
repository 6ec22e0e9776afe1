// The viewer's state and its GLUT callbacks. The whole program state lives
// in these globals; the callbacks are free functions that read and write it.
#pragma once

#include "maze/maze.h"
#include "shapes/shapes.h"

extern Maze maze;
extern ShapeList shapes; // slot 0 is the player, slot 1 the goal
extern int windowWidth; // pixels, as last given to reshape; 0 before it
extern int windowHeight;
extern float lastMouseX; // drag anchor in window pixels, y downward
extern float lastMouseY;

constexpr int playerIndex = 0;
constexpr int goalIndex = 1;

// Start-up, in the order main calls them.
void printUsage(const char* programName); // programName may be null

// The one argument may ask for help or the version instead of naming a maze
// file, but only when no file of that name exists: a maze really called
// "--help" still opens.
enum class ViewerRequest { showMaze, help, version };
ViewerRequest requestOf(const char* argument);
// Prints the help (naming programName) or the version on stdout and returns
// the exit status: 0 once written, 1 if writing failed, 2 if standard output
// was closed when the program started (nothing could reach a reader), each
// failure with one line on stderr.
int answerRequest(ViewerRequest request, const char* programName);
void loadMaze(const char* path); // shows every load problem on stderr
void placeTokens();
void openWindow(int& argc, char** argv); // GLUT (told only argv[0]), the window, the GL state, the callbacks

void initGlState();
void installCallbacks();

// GLUT callbacks.
void reshape(int width, int height);
void display();
void mouse(int button, int state, int x, int y);
void motion(int x, int y);
void idle();
