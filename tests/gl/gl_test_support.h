// Helpers for tests that read back what GL drew: the primitives of a draw
// call through feedback mode, mapped back to maze units.
#pragma once

#include "common/gl.h"

#include <functional>
#include <vector>

struct Segment {
    float x1, y1, x2, y2;
};

// One vertex as feedback mode returns it, mapped back to maze units (z as
// the modelview coordinate, which gluOrtho2D maps from -1..1), with the colour
// GL gave it (after lighting, when lighting is on).
struct FeedbackVertex {
    float x, y, z;
    float red, green, blue, alpha;
};

struct Primitive {
    enum class Kind { line, polygon, point, other };
    Kind kind;
    std::vector<FeedbackVertex> vertices;
};

// Sets a viewport of width x height pixels and the viewer's projection for a
// maze of rows x cols (leaving GL_PROJECTION selected, as the viewer does),
// then runs `draw` in feedback mode and returns every primitive it emitted,
// in emission order.
std::vector<Primitive> feedbackPrimitives(
    int rows, int cols, const std::function<void()>& draw, int width = 600, int height = 600);

// The same, keeping only the lines, as segments in the plane.
std::vector<Segment> feedbackLines(
    int rows, int cols, const std::function<void()>& draw, int width = 600, int height = 600);

// Saves the GL state a test may change (every attribute group, the matrix
// mode and the tops of the projection and modelview stacks) and puts it back
// when it goes out of scope, so that tests sharing one context stay apart.
class GlStateGuard {
public:
    GlStateGuard();
    ~GlStateGuard();
    GlStateGuard(const GlStateGuard&) = delete;
    GlStateGuard& operator=(const GlStateGuard&) = delete;

private:
    GLint matrixMode_ = GL_MODELVIEW;
    GLdouble projection_[16] = {};
    GLdouble modelview_[16] = {};
};
