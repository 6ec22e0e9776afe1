// Helpers for tests that read back what GL drew: the line segments of a
// draw call through feedback mode, in maze units.
#pragma once

#include "common/gl.h"

#include <functional>
#include <vector>

struct Segment {
    float x1, y1, x2, y2;
};

// Sets a viewport of width x height pixels and the viewer's projection for a
// maze of rows x cols, then runs `draw` in feedback mode and maps every line
// it emitted back to maze units, in emission order.
std::vector<Segment> feedbackLines(int rows, int cols, const std::function<void()>& draw,
    int width = 600, int height = 600);
