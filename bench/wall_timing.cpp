// Times the viewer's wall drawing against the immediate-mode baseline, in
// the viewer's own window and GL state, on each maze file it is given. Runs
// under an X display; prints one line per file:
//   walls ROWS COLS LINES FRAME_MS BASELINE_MS FIRST_MS BASELINE_FIRST_MS
// (frame times are medians; every time ends with glFinish).
#include "app/app.h"
#include "common/gl.h"
#include "immediate_walls.h"
#include "timing.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void drawNothing() {}

void drawViewer(const Maze& m)
{
    m.draw();
}

// One frame's walls, from a cleared buffer, in milliseconds.
double timeFrame(void (*draw)(const Maze&))
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glFinish();
    const double start = secondsNow();
    draw(maze);
    glFinish();
    return (secondsNow() - start) * 1e3;
}

// The first frame after a fresh load: whatever either side builds once is
// paid here.
double timeFirstFrame(const char* path, void (*draw)(const Maze&))
{
    maze.load(path);
    reshape(windowWidth, windowHeight);
    return timeFrame(draw);
}

constexpr int firstFrameRepeats = 3; // fresh loads per side, alternating; the median counts

// Frames to time: enough for a stable median, but a 4000 x 4000 frame
// takes seconds.
int framesFor(long long lines)
{
    if (lines > 4000000)
        return 3;
    if (lines > 400000)
        return 15;
    return 31;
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
    std::printf("renderer %s, OpenGL %s\n", glGetString(GL_RENDERER), glGetString(GL_VERSION));

    // Both sides' shaders are compiled before anything is timed, so that
    // neither first frame pays for the other's: a small grid with every
    // wall, since open cells would draw nothing.
    if (maze.setSize(4, 4)) {
        for (int r = 0; r < maze.rows; ++r)
            for (int c = 0; c < maze.cols; ++c)
                maze.cells[r][c] = Cell { 1, 1, 1, 1 };
        timeFrame(drawViewer);
        timeFrame(drawWallsImmediate);
    }

    for (int i = 1; i < argc; ++i) {
        maze.load(argv[i]);
        reshape(windowWidth, windowHeight);
        if (maze.rows <= 0 || maze.cols <= 0) {
            std::fprintf(stderr, "wall_timing: %s holds no maze\n", argv[i]);
            return 1;
        }
        const long long lines = wallLineCount(maze);
        // One untimed frame of each first: the renderer's own memory for a
        // frame this large is allocated once, by whichever draws first, and
        // belongs to neither side.
        timeFrame(drawViewer);
        timeFrame(drawWallsImmediate);

        std::vector<double> firsts;
        std::vector<double> baselineFirsts;
        for (int repeat = 0; repeat < firstFrameRepeats; ++repeat) {
            const bool viewerFirst = repeat % 2 == 0;
            if (viewerFirst)
                firsts.push_back(timeFirstFrame(argv[i], drawViewer));
            baselineFirsts.push_back(timeFirstFrame(argv[i], drawWallsImmediate));
            if (!viewerFirst)
                firsts.push_back(timeFirstFrame(argv[i], drawViewer));
        }
        std::vector<double> frames;
        std::vector<double> baselineFrames;
        for (int f = framesFor(lines); f > 0; --f) {
            frames.push_back(timeFrame(drawViewer));
            baselineFrames.push_back(timeFrame(drawWallsImmediate));
        }
        std::printf("walls %d %d %lld %.3f %.3f %.3f %.3f\n", maze.rows, maze.cols, lines, median(frames),
            median(baselineFrames), median(firsts), median(baselineFirsts));
        std::fflush(stdout);
    }
    return 0;
}
