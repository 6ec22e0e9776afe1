// The maze viewer: shows a maze file in a window and lets the user drag the
// player through it.
#include "app/app.h"
#include "common/gl.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        printUsage(argc > 0 ? argv[0] : nullptr);
        return -1;
    }
    // The maze is read before GLUT sees the command line, so a GLUT option
    // can only arrive as the maze path itself.
    loadMaze(argv[1]);
    placeTokens();
    openWindow(argc, argv);
    glutMainLoop();
    return 0;
}
