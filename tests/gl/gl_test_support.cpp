// Feedback-mode capture of emitted lines.
#include "gl/gl_test_support.h"

std::vector<Segment> feedbackLines(int rows, int cols, const std::function<void()>& draw, int width, int height)
{
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const double left = -1.0;
    const double right = cols + 1.0;
    const double bottom = rows + 1.0;
    const double top = -1.0;
    gluOrtho2D(left, right, bottom, top);

    std::vector<GLfloat> buffer(1 << 22);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    const GLint used = glRenderMode(GL_RENDER);

    // Window coordinates back to maze units: x = left + wx / width * (right - left),
    // and y from the bottom of the window upward.
    auto mazeX = [&](GLfloat wx) { return static_cast<float>(left + wx / width * (right - left)); };
    auto mazeY = [&](GLfloat wy) { return static_cast<float>(bottom + wy / height * (top - bottom)); };
    std::vector<Segment> lines;
    for (GLint i = 0; i < used;) {
        const auto token = static_cast<GLint>(buffer[i++]);
        if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            lines.push_back({ mazeX(buffer[i]), mazeY(buffer[i + 1]), mazeX(buffer[i + 3]), mazeY(buffer[i + 4]) });
            i += 6;
        } else if (token == GL_POINT_TOKEN) {
            i += 3;
        } else if (token == GL_POLYGON_TOKEN) {
            i += 1 + 3 * static_cast<GLint>(buffer[i]);
        } else if (token == GL_PASS_THROUGH_TOKEN) {
            i += 1;
        } else {
            i += 3; // bitmap, draw-pixel and copy-pixel tokens carry one vertex
        }
    }
    return lines;
}
