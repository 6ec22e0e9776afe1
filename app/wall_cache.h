// The walls of a large maze, kept between frames. The walls only change when
// the window is reshaped or the grid is replaced, but drawing a million lines
// takes the renderer a tenth of a second; copying a window-sized colour and
// depth buffer takes about a millisecond. So above a number of lines the
// first frame after a change draws the walls as usual and keeps a copy of the
// colour and depth buffers in a framebuffer object, and every later frame
// copies them back instead of drawing the walls again. The tokens are then
// drawn over that copy and depth-tested against the walls' own depths, so the
// frame is the same, pixel for pixel, as one drawn in full.
#pragma once

#include "common/gl.h"

class WallCache {
public:
    // Below this many lines the walls are drawn every frame: copying the
    // buffers back costs more than drawing them. Measured by `make bench`
    // (the crossover table) in a 600 x 600 window.
    static constexpr long long defaultMinLines = 4000;

    // Clears the back buffer and puts this frame's walls in it, in colour
    // and depth: from the copy when it is current, otherwise by drawing them
    // with the frame's GL state (and keeping a copy when the maze is large
    // enough and the GL has framebuffer objects).
    void putWalls();

    // The window was reshaped: the next frame draws the walls afresh.
    void invalidate() { current_ = false; }

    // Tests lower this to send a small maze through the copy.
    long long minLines = defaultMinLines;

private:
    bool wanted(int width, int height);
    bool supported();
    bool makeBuffers(int width, int height);
    void releaseBuffers();
    void copy(GLuint from, GLuint to); // colour and depth, framebuffer to framebuffer (0: the window)

    // The GL entry points beyond 1.1 that the copy needs, looked up once.
    struct Functions {
        PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
        PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
        PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
        PFNGLFRAMEBUFFERRENDERBUFFERPROC framebufferRenderbuffer = nullptr;
        PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
        PFNGLGENRENDERBUFFERSPROC genRenderbuffers = nullptr;
        PFNGLDELETERENDERBUFFERSPROC deleteRenderbuffers = nullptr;
        PFNGLBINDRENDERBUFFERPROC bindRenderbuffer = nullptr;
        PFNGLRENDERBUFFERSTORAGEPROC renderbufferStorage = nullptr;
        PFNGLBLITFRAMEBUFFERPROC blitFramebuffer = nullptr;
    };
    enum class Support { unknown, yes, no };

    Functions gl_;
    Support support_ = Support::unknown;
    GLuint framebuffer_ = 0;
    GLuint colour_ = 0; // renderbuffers of the framebuffer
    GLuint depth_ = 0;
    int width_ = 0; // pixels, the size of the renderbuffers
    int height_ = 0;
    bool current_ = false; // the renderbuffers hold the walls for this window and grid
    unsigned long long keptAt_ = 0; // the maze's gridChanges when they were filled
    bool linesCounted_ = false;
    unsigned long long linesCountedAt_ = 0; // the maze's gridChanges when lines_ was counted
    long long lines_ = 0; // lines the maze draws
};

extern WallCache wallCache;
