// Feedback-mode capture of emitted primitives.
#include "gl/gl_test_support.h"

// Runs a draw callback in GL feedback mode and decodes the resulting float stream into primitives
// in maze units; the line variant filters that result down to segments. A cursor shared by the
// token loop and the vertex reader walks the stream, so each record must be consumed exactly for
// the next token to be found. The viewport and projection set here stay in place afterwards, and
// the guard class lets a test put them back.
std::vector<Primitive> feedbackPrimitives(int rows, int cols, const std::function<void()>& draw, int width, int height)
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
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    // Leaving feedback mode returns the number of floats written, or a negative number if the
    // buffer overflowed; the loop below then does not run and the result is empty.
    const GLint used = glRenderMode(GL_RENDER);

    // Window coordinates back to maze units: x = left + wx / width * (right - left),
    // y from the bottom of the window upward; gluOrtho2D maps z from 1 (near)
    // to -1 (far) onto window depths 0 to 1.
    GLint i = 0;
    auto vertex = [&] {
        const GLfloat* v = &buffer[static_cast<std::size_t>(i)];
        // A GL_3D_COLOR vertex is seven floats: x, y, z and four colour components. With 2 columns
        // and a width of 600, window x 300 becomes -1 + 300 / 600 * 4 = 1.
        i += 7;
        return FeedbackVertex { static_cast<float>(left + v[0] / static_cast<float>(width) * (right - left)),
            static_cast<float>(bottom + v[1] / static_cast<float>(height) * (top - bottom)), 1.0F - 2.0F * v[2], v[3],
            v[4], v[5], v[6] };
    };
    std::vector<Primitive> primitives;
    while (i < used) {
        const auto token = static_cast<GLint>(buffer[static_cast<std::size_t>(i++)]);
        Primitive primitive { Primitive::Kind::other, {} };
        if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            primitive.kind = Primitive::Kind::line;
            primitive.vertices.push_back(vertex());
            primitive.vertices.push_back(vertex());
        } else if (token == GL_POLYGON_TOKEN) {
            primitive.kind = Primitive::Kind::polygon;
            const auto corners = static_cast<GLint>(buffer[static_cast<std::size_t>(i++)]);
            for (GLint k = 0; k < corners; ++k)
                primitive.vertices.push_back(vertex());
        } else if (token == GL_PASS_THROUGH_TOKEN) {
            // A pass-through token is followed by one value and no vertex.
            i += 1;
            continue;
        } else {
            // Points, bitmaps and pixel rectangles carry one vertex.
            primitive.kind = token == GL_POINT_TOKEN ? Primitive::Kind::point : Primitive::Kind::other;
            primitive.vertices.push_back(vertex());
        }
        primitives.push_back(std::move(primitive));
    }
    return primitives;
}

std::vector<Segment> feedbackLines(int rows, int cols, const std::function<void()>& draw, int width, int height)
{
    std::vector<Segment> lines;
    for (const Primitive& p : feedbackPrimitives(rows, cols, draw, width, height)) {
        if (p.kind == Primitive::Kind::line)
            lines.push_back({ p.vertices[0].x, p.vertices[0].y, p.vertices[1].x, p.vertices[1].y });
    }
    return lines;
}

GlStateGuard::GlStateGuard()
{
    glGetIntegerv(GL_MATRIX_MODE, &matrixMode_);
    glGetDoublev(GL_PROJECTION_MATRIX, projection_);
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview_);
    glPushAttrib(GL_ALL_ATTRIB_BITS);
}

GlStateGuard::~GlStateGuard()
{
    // Matrix contents are not part of the attribute groups, so they are reloaded from the copies.
    // The matrix mode comes last because both loads change it.
    glPopAttrib();
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(projection_);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixd(modelview_);
    glMatrixMode(static_cast<GLenum>(matrixMode_));
}
