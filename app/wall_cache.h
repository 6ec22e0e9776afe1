// The walls of a large maze, kept between frames. The walls only change when
// the window is reshaped or the grid is replaced, but drawing a million lines
// takes the renderer a tenth of a second, while putting back a window-sized
// colour and depth image takes about a millisecond. So above a number of
// lines the first frame after a change draws the walls as usual and copies
// the back buffer's colour and depth into two textures, and every later frame
// writes them back (one window-sized quad through a small shader) instead of
// drawing the walls again. The tokens are then drawn over them, depth-tested
// against the walls' own depths, so the frame is the same, byte for byte, as
// one drawn in full.
#pragma once

#include "common/gl.h"

class WallCache {
public:
    // Below this many lines the walls are drawn every frame, as the copy
    // costs more than drawing them. Measured by `make bench` (the crossover
    // table) in the viewer's 600 x 600 window.
    static constexpr long long defaultMinLines = 4000;

    // Clears the back buffer and puts this frame's walls in it, colour and
    // depth: from the copy when it holds them, otherwise by drawing them with
    // the frame's GL state (and keeping a copy when the maze has at least
    // minLines lines and the GL can do it).
    void putWalls();

    // The window was reshaped: the next frame draws the walls afresh.
    void invalidate() { current_ = false; }

    // Tests lower this to send a small maze through the copy.
    long long minLines = defaultMinLines;

private:
    // The entry points beyond GL 1.1 that the copy needs, looked up once.
    struct Functions {
        PFNGLCREATESHADERPROC createShader = nullptr;
        PFNGLSHADERSOURCEPROC shaderSource = nullptr;
        PFNGLCOMPILESHADERPROC compileShader = nullptr;
        PFNGLGETSHADERIVPROC getShaderiv = nullptr;
        PFNGLDELETESHADERPROC deleteShader = nullptr;
        PFNGLCREATEPROGRAMPROC createProgram = nullptr;
        PFNGLDELETEPROGRAMPROC deleteProgram = nullptr;
        PFNGLATTACHSHADERPROC attachShader = nullptr;
        PFNGLLINKPROGRAMPROC linkProgram = nullptr;
        PFNGLGETPROGRAMIVPROC getProgramiv = nullptr;
        PFNGLUSEPROGRAMPROC useProgram = nullptr;
        PFNGLGETUNIFORMLOCATIONPROC getUniformLocation = nullptr;
        PFNGLUNIFORM1IPROC uniform1i = nullptr;
        PFNGLACTIVETEXTUREPROC activeTexture = nullptr;
    };
    enum class Support { unknown, yes, no };

    bool wanted(int width, int height);
    bool supported();
    bool makeProgram();
    GLuint compile(GLenum kind, const char* source);
    void makeTextures(int width, int height);
    void keep();
    void restore();
    void giveUp();

    Functions gl_;
    Support support_ = Support::unknown;
    GLuint program_ = 0;
    GLuint colour_ = 0; // textures, the size of the window
    GLuint depth_ = 0;
    int width_ = 0; // pixels, the size of the textures
    int height_ = 0;
    bool current_ = false; // the textures hold the walls for this window and grid
    unsigned long long keptAt_ = 0; // the maze's gridChanges when they were filled
    bool linesCounted_ = false;
    unsigned long long linesCountedAt_ = 0; // the maze's gridChanges when lines_ was counted
    long long lines_ = 0; // lines the maze draws
};

extern WallCache wallCache;
