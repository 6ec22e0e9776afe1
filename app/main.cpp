// The maze viewer: shows a maze file in a window and lets the user drag the
// player through it.
#include "app/app.h"
#include "common/gl.h"
#include "common/standard_streams.h"

int main(int argc, char** argv)
{
    if (!openStandardStreams())
        return 1;
    if (argc != 2) {
        printUsage(argc > 0 ? argv[0] : nullptr);
        return -1;
    }
    switch (requestOf(argv[1])) {
    case ViewerRequest::help:
        return printHelp(argv[0]) ? 0 : 1;
    case ViewerRequest::version:
        return printVersion() ? 0 : 1;
    case ViewerRequest::showMaze:
        break;
    }
    loadMaze(argv[1]);
    placeTokens();
    openWindow(argc, argv);
    glutMainLoop();
    return 0;
}
