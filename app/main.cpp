// The maze viewer: shows a maze file in a window and lets the user drag the
// player through it.
#include "app/app.h"
#include "common/gl.h"
#include "common/standard_streams.h"

#include <csignal>

int main(int argc, char** argv)
{
    // Before anything is written: a standard error (or output) that is a
    // pipe nobody reads any more costs its messages, not the window. The
    // writes then fail with EPIPE, which the messages' streams absorb.
    std::signal(SIGPIPE, SIG_IGN);
    if (!openStandardStreams())
        return 1;
    if (argc != 2) {
        printUsage(argc > 0 ? argv[0] : nullptr);
        return -1;
    }
    const ViewerRequest request = requestOf(argv[1]);
    if (request == ViewerRequest::help || request == ViewerRequest::version)
        return answerRequest(request, argv[0]);
    loadMaze(request == ViewerRequest::showStandardInput ? nullptr : argv[1]);
    placeTokens();
    openWindow(argc, argv);
    glutMainLoop();
    return 0;
}
