// The first frame and the frame after a reshape of a large maze, in the
// viewer's own window, callbacks, GL state and wall cache: the walls joined,
// as the viewer draws them, against the same frames with the walls drawn
// wall by wall as Maze::draw draws them (WallCache::joinWalls off), the same
// flushes and the same copy either way. Runs under an X display; prints one
// line per maze file:
//   redraw ROWS COLS LINES LINES_DRAWN FIRST FIRST_WALL_BY_WALL RESHAPE RESHAPE_WALL_BY_WALL
// (milliseconds, medians; the first frame from display() after a fresh load
// to glFinish after its swap, a reshape from asking for the new window size
// to glFinish after the frame that follows it; LINES_DRAWN as GL counts
// them for one joined frame).
#include "app/app.h"
#include "app/wall_cache.h"
#include "common/gl.h"
#include "immediate_walls.h"
#include "timing.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

bool displayed = false;

void timedDisplay()
{
    display();
    displayed = true;
}

constexpr int windowSize = 600; // pixels, the viewer's window
constexpr int otherWidth = 640; // the size reshapes alternate with, about as many pixels
constexpr int otherHeight = 560;

int repeatsFor(long long lines)
{
    return lines > 4000000 ? 5 : 9;
}

double firstFrame(const char* path, bool joined)
{
    maze.load(path);
    shapes.count = 0;
    placeTokens();
    wallCache.joinWalls = joined;
    reshape(windowSize, windowSize);
    glFinish();
    const double start = secondsNow();
    display();
    glFinish();
    return (secondsNow() - start) * 1e3;
}

constexpr double giveUpSeconds = 120.0; // on a window that never gets its new size

// GLUT reshapes the window and calls reshape and then display, as for a
// user dragging its border. Nothing happens for the size it has already.
double reshapeTo(int width, int height)
{
    if (glutGet(GLUT_WINDOW_WIDTH) == width && glutGet(GLUT_WINDOW_HEIGHT) == height)
        return 0.0;
    glFinish();
    displayed = false;
    const double start = secondsNow();
    glutReshapeWindow(width, height);
    while (!displayed || glutGet(GLUT_WINDOW_WIDTH) != width || glutGet(GLUT_WINDOW_HEIGHT) != height) {
        glutMainLoopEvent();
        if (secondsNow() - start > giveUpSeconds) {
            std::fprintf(stderr, "redraw_timing: the window did not take %d x %d\n", width, height);
            std::exit(1);
        }
    }
    glFinish();
    return (secondsNow() - start) * 1e3;
}

double reshapeFrame(bool joined, int turn)
{
    wallCache.joinWalls = joined;
    return turn % 2 == 0 ? reshapeTo(otherWidth, otherHeight) : reshapeTo(windowSize, windowSize);
}

long long linesDrawn()
{
    using GenQueries = void (*)(GLsizei, GLuint*);
    using Query = void (*)(GLenum, GLuint);
    using EndQuery = void (*)(GLenum);
    using GetQuery = void (*)(GLuint, GLenum, GLuint*);
    const auto genQueries = reinterpret_cast<GenQueries>(glutGetProcAddress("glGenQueries"));
    const auto beginQuery = reinterpret_cast<Query>(glutGetProcAddress("glBeginQuery"));
    const auto endQuery = reinterpret_cast<EndQuery>(glutGetProcAddress("glEndQuery"));
    const auto getQuery = reinterpret_cast<GetQuery>(glutGetProcAddress("glGetQueryObjectuiv"));
    if (genQueries == nullptr || beginQuery == nullptr || endQuery == nullptr || getQuery == nullptr)
        return -1;
    GLuint query = 0;
    genQueries(1, &query);
    wallCache.joinWalls = true;
    wallCache.invalidate();
    beginQuery(GL_PRIMITIVES_GENERATED, query);
    wallCache.clearAndDrawWalls();
    endQuery(GL_PRIMITIVES_GENERATED);
    GLuint lines = 0;
    getQuery(query, GL_QUERY_RESULT, &lines);
    return lines;
}

} // namespace

int main(int argc, char** argv)
{
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowPosition(200, 100);
    glutInitWindowSize(windowSize, windowSize);
    glutCreateWindow("maze");
    initGlState();
    glutReshapeFunc(reshape);
    glutDisplayFunc(timedDisplay);
    // The window appears and gets its first frame before anything is timed.
    while (!displayed)
        glutMainLoopEvent();

    for (int i = 1; i < argc; ++i) {
        maze.load(argv[i]);
        if (maze.rows <= 0 || maze.cols <= 0) {
            std::fprintf(stderr, "redraw_timing: %s holds no maze\n", argv[i]);
            return 1;
        }
        const long long lines = wallLineCount(maze);
        // Both ways once untimed: the renderer's memory for a frame this large,
        // and the copy's shader, belong to neither.
        firstFrame(argv[i], true);
        firstFrame(argv[i], false);
        std::vector<double> first[2];
        std::vector<double> reshaped[2];
        const int repeats = repeatsFor(lines);
        for (int repeat = 0; repeat < repeats; ++repeat) {
            for (int turn = 0; turn < 2; ++turn) {
                const bool joined = (repeat + turn) % 2 == 0;
                first[joined ? 0 : 1].push_back(firstFrame(argv[i], joined));
            }
        }
        reshapeTo(windowSize, windowSize);
        for (int repeat = 0; repeat < repeats; ++repeat) {
            for (int turn = 0; turn < 2; ++turn) {
                const bool joined = (repeat + turn) % 2 == 0;
                reshaped[joined ? 0 : 1].push_back(reshapeFrame(joined, 2 * repeat + turn));
            }
        }
        reshapeTo(windowSize, windowSize);
        std::printf("redraw %d %d %lld %lld %.3f %.3f %.3f %.3f\n", maze.rows, maze.cols, lines, linesDrawn(),
            median(first[0]), median(first[1]), median(reshaped[0]), median(reshaped[1]));
        std::fflush(stdout);
    }
    return 0;
}
