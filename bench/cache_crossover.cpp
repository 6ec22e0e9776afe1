// Finds where keeping the walls starts to pay: the viewer's own display(),
// window (600 x 600), GL state and projection, timed frame after frame with
// the walls drawn every frame and with them copied back from the wall cache,
// on each maze file it is given. Runs under an X display; prints one line
// per file:
//   crossover ROWS COLS LINES DIRECT_MS CACHED_MS
// (milliseconds a frame, each the median of several blocks of frames; a
// block ends with glFinish).
#include "app/app.h"
#include "app/wall_cache.h"
#include "common/gl.h"
#include "immediate_walls.h"
#include "timing.h"

#include <climits>
#include <cstdio>
#include <vector>

namespace {

void drawNothing() {}

constexpr double blockSeconds = 0.15; // frames are counted in blocks at least this long
constexpr int blocks = 9; // blocks per side, alternating; the median counts

// Milliseconds a frame over one block of frames, the spin included, as the
// main loop would call them. The first two frames after the switch, which
// fill the cache and first copy it back, are not counted.
double timeBlock(long long minLines)
{
    wallCache.minLines = minLines;
    reshape(windowWidth, windowHeight);
    for (int untimed = 0; untimed < 2; ++untimed) {
        idle();
        display();
    }
    glFinish();
    const double start = secondsNow();
    int frames = 0;
    double elapsed = 0.0;
    do {
        idle();
        display();
        ++frames;
        if (frames % 8 == 0)
            glFinish();
        elapsed = secondsNow() - start;
    } while (elapsed < blockSeconds || frames % 8 != 0);
    return elapsed * 1e3 / frames;
}

} // namespace

int main(int argc, char** argv)
{
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowPosition(200, 100);
    glutInitWindowSize(600, 600);
    glutCreateWindow("maze");
    glutDisplayFunc(drawNothing);
    initGlState();
    reshape(600, 600);

    for (int i = 1; i < argc; ++i) {
        maze.load(argv[i]);
        if (maze.rows <= 0 || maze.cols <= 0) {
            std::fprintf(stderr, "cache_crossover: %s holds no maze\n", argv[i]);
            return 1;
        }
        shapes.count = 0;
        placeTokens();
        std::vector<double> direct;
        std::vector<double> cached;
        for (int block = 0; block < blocks; ++block) {
            direct.push_back(timeBlock(LLONG_MAX));
            cached.push_back(timeBlock(0));
        }
        std::printf("crossover %d %d %lld %.4f %.4f\n", maze.rows, maze.cols, wallLineCount(maze), median(direct),
            median(cached));
        std::fflush(stdout);
    }
    return 0;
}
