// Reads the back buffer at the moment the program swaps it: the frame that
// display() drew, exactly as it went to the window. The test binary that
// links swap_capture.cpp stands between freeglut and GLX's glXSwapBuffers.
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
