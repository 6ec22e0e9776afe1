// What the wall cache tests need from below the viewer: the frame exactly as
// it went to the window, a GL that says it is too old for the copy, and one
// that says it is another renderer. The
// test binary that links gl_hooks.cpp stands in front of libGL's
// glXSwapBuffers and glGetString for the whole process.
#pragma once

#include <cstdint>
#include <vector>

struct Frame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // bottom row first, as glReadPixels gives it
};

// Makes the next buffer swap read the whole back buffer into a frame first.
void captureNextSwap();

// The frame read at the last captured swap; empty if none was.
const Frame& capturedFrame();

// While set, glGetString(GL_VERSION) answers "2.1", as a GL without the
// copy's shaders and depth textures would.
extern bool pretendOldGl;

// While set, glGetString(GL_RENDERER) names a renderer other than llvmpipe.
extern bool pretendOtherRenderer;
