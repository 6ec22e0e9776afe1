// The viewer's state and its GLUT callbacks. The whole program state lives
// in these globals; the callbacks are free functions that read and write it.
#pragma once

#include "maze/maze.h"
#include "shapes/shapes.h"

#include <string>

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
// file, or ("-") for the maze on standard input, but only when no file of
// that name exists: a maze really called "--help" or "-" still opens.
enum class ViewerRequest { showMaze, showStandardInput, help, version };
ViewerRequest requestOf(const char* argument);
// Prints the help (naming programName) or the version on stdout and returns
// the exit status: 0 once written, 1 if writing failed, 2 if standard output
// was closed when the program started (nothing could reach a reader), each
// failure with one line on stderr.
int answerRequest(ViewerRequest request, const char* programName);
// Shows every load problem on stderr, and a hint when the file seems to be
// in another form mazetool reads. A null path reads standard input.
void loadMaze(const char* path);
// That hint, "hint: x.txt looks like a post-and-wall drawing, ...", for the
// regular file at `path` (null: standard input), from its first 1025 bytes;
// empty when the file looks like none of those forms, or like a maze file.
std::string formHint(const char* path);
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
