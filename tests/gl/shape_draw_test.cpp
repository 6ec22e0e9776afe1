// What one token draws: polygon corners and angleStep, wire solids of the
// right size centred on their position and spun about (1, 1, 1), their
// colours, and the matrix stacks left as they were found.
#include "gl/gl_test_support.h"
#include "shapes/shapes.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

Shape tokenFrom(int templateIndex, float x, float y, float z)
{
    Shape shape = templates[templateIndex];
    shape.pos = Vec3(x, y, z);
    return shape;
}

// A 2 x 2 view (-1 to 3 on both axes) holds every token placed near (1, 1).
std::vector<Primitive> drawn(Shape& shape)
{
    return feedbackPrimitives(2, 2, [&] { shape.draw(); });
}

struct Point {
    double x, y;
};

// Twice the signed area of a closed outline (the shoelace sum).
double twiceArea(const std::vector<Point>& corners)
{
    double sum = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point& a = corners[i];
        const Point& b = corners[(i + 1) % corners.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

struct PolygonCase {
    int templateIndex;
    Vec3 pos;
    float angleStep;
    std::vector<Point> corners; // in emission order
    std::array<float, 3> colour;
};

// Corners are centre + 0.25 (sin a, cos a) for a = z + i * 3.14159 * angleStep:
// the first lies below the centre when z = 0 (y grows downward).
const PolygonCase polygonCases[] = {
    { 0, { 1.5F, 2.5F, 0 }, 2.0F / 3.0F, { { 1.5, 2.75 }, { 1.71651, 2.375 }, { 1.28349, 2.375 } }, { 1, 0, 0 } },
    { 1, { 1, 1, 0 }, 0.5F, { { 1, 1.25 }, { 1.25, 1 }, { 1, 0.75 }, { 0.75, 1 } }, { 0, 1, 0 } },
    { 1, { 1, 1, 1.570795F }, 0.5F, { { 1.25, 1 }, { 1, 0.75 }, { 0.75, 1 }, { 1, 1.25 } }, { 0, 1, 0 } },
    { 2, { 1, 1, 0 }, 0.4F,
        { { 1, 1.25 }, { 1.237764, 1.077254 }, { 1.146946, 0.797746 }, { 0.853054, 0.797746 }, { 0.762236, 1.077254 } },
        { 0, 0, 1 } },
    // Nine corners 40 degrees apart (3.14159 for pi is 5e-6 rad off at most).
    { 3, { 1, 1, 0 }, 2.0F / 9.0F,
        { { 1, 1.25 }, { 1.160697, 1.191511 }, { 1.246202, 1.043412 }, { 1.216506, 0.875 }, { 1.085505, 0.765077 },
            { 0.914495, 0.765077 }, { 0.783494, 0.875 }, { 0.753798, 1.043412 }, { 0.839303, 1.191511 } },
        { 1, 1, 0 } },
};

// GL hands a polygon back as triangles of its corners, so what it shows is
// the set of corners, the winding and the area; the triangles' own order is
// the driver's.
TEST(ShapeDraw, PolygonsHaveTheirCornersColourAndAngleStep)
{
    GlStateGuard guard;
    for (const PolygonCase& c : polygonCases) {
        SCOPED_TRACE("template " + std::to_string(c.templateIndex) + ", z " + std::to_string(c.pos.z));
        Shape shape = tokenFrom(c.templateIndex, c.pos.x, c.pos.y, c.pos.z);
        const auto primitives = drawn(shape);
        EXPECT_EQ(shape.angleStep, c.angleStep); // exact: single precision 2 / kind

        std::vector<Point> seen;
        double area = 0;
        for (const Primitive& p : primitives) {
            ASSERT_EQ(p.kind, Primitive::Kind::polygon);
            std::vector<Point> triangle;
            for (const FeedbackVertex& v : p.vertices) {
                EXPECT_EQ((std::array<float, 3> { v.red, v.green, v.blue }), c.colour);
                EXPECT_NEAR(v.z, 0.0F, 1e-5);
                triangle.push_back({ v.x, v.y });
                bool known = false;
                for (const Point& s : seen)
                    known = known || (std::abs(s.x - v.x) < 1e-4 && std::abs(s.y - v.y) < 1e-4);
                if (!known)
                    seen.push_back({ v.x, v.y });
            }
            area += twiceArea(triangle);
        }
        ASSERT_EQ(seen.size(), c.corners.size());
        for (const Point& corner : c.corners) {
            bool found = false;
            for (const Point& s : seen)
                found = found || (std::abs(s.x - corner.x) < 1e-4 && std::abs(s.y - corner.y) < 1e-4);
            EXPECT_TRUE(found) << "no corner at (" << corner.x << ", " << corner.y << ")";
        }
        EXPECT_NEAR(area, twiceArea(c.corners), 1e-4); // same winding, same cover
    }
}

// How far a vertex (relative to the solid's centre) lies off the solid's
// surface, for the sizes the viewer draws at spin angle 0.
using Surface = std::function<double(double dx, double dy, double dz)>;

struct SolidCase {
    int templateIndex;
    const char* name;
    Surface offSurface; // null: no simple surface (the teapot)
    std::array<float, 3> colour;
};

const SolidCase solidCases[] = {
    { 4, "sphere, radius 0.25", [](double dx, double dy, double dz) { return std::hypot(dx, dy, dz) - 0.25; },
        { 0, 1, 1 } },
    { 5, "cone, base 0.2, height 0.5",
        [](double dx, double dy, double dz) {
            const double outside = dz < 0 ? -dz : (dz > 0.5 ? dz - 0.5 : 0);
            return outside + std::abs(std::hypot(dx, dy) - 0.2 * (1 - dz / 0.5));
        },
        { 1, 0, 1 } },
    { 6, "cube, edge 0.3",
        [](double dx, double dy, double dz) {
            return std::fmax(std::abs(dx), std::fmax(std::abs(dy), std::abs(dz))) - 0.15;
        },
        { 1, 0, 0 } },
    { 7, "torus, radii 0.1 and 0.2",
        [](double dx, double dy, double dz) { return std::hypot(std::hypot(dx, dy) - 0.2, dz) - 0.1; }, { 0, 1, 0 } },
    { 8, "teapot", nullptr, { 1, 1, 0 } },
};

TEST(ShapeDraw, WireSolidsAreCentredOnTheirPositionInTheirColour)
{
    GlStateGuard guard;
    const Vec3 centre(1.25F, 0.75F, 0.0F);
    for (const SolidCase& c : solidCases) {
        SCOPED_TRACE(c.name);
        Shape shape = tokenFrom(c.templateIndex, centre.x, centre.y, 0);
        const auto primitives = drawn(shape);
        ASSERT_FALSE(primitives.empty());
        for (const Primitive& p : primitives) {
            ASSERT_EQ(p.kind, Primitive::Kind::line);
            for (const FeedbackVertex& v : p.vertices) {
                EXPECT_EQ((std::array<float, 3> { v.red, v.green, v.blue }), c.colour);
                if (c.offSurface) {
                    EXPECT_NEAR(c.offSurface(v.x - centre.x, v.y - centre.y, v.z), 0.0, 1e-3)
                        << "vertex (" << v.x << ", " << v.y << ", " << v.z << ")";
                }
            }
        }
    }
}

// Moving a solid moves every one of its lines by the same amount, whatever
// the solid's geometry.
TEST(ShapeDraw, WireSolidsFollowTheirPosition)
{
    for (const SolidCase& c : solidCases) {
        SCOPED_TRACE(c.name);
        Shape here = tokenFrom(c.templateIndex, 0.5F, 0.5F, 0);
        Shape there = tokenFrom(c.templateIndex, 1.75F, 1.25F, 0);
        const auto a = drawn(here);
        const auto b = drawn(there);
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            for (std::size_t k = 0; k < a[i].vertices.size(); ++k) {
                EXPECT_NEAR(b[i].vertices[k].x - a[i].vertices[k].x, 1.25, 1e-3);
                EXPECT_NEAR(b[i].vertices[k].y - a[i].vertices[k].y, 0.75, 1e-3);
                EXPECT_NEAR(b[i].vertices[k].z - a[i].vertices[k].z, 0.0, 1e-3);
            }
        }
    }
}

// z = 4.5 turns a solid by 4.5 x 20 = 90 degrees about (1, 1, 1): each
// vertex v (from the centre) goes to k x v + k (k . v), k the unit axis.
TEST(ShapeDraw, SphereAtZFourAndAHalfIsTurnedNinetyDegreesAboutTheDiagonal)
{
    const float cx = 1.0F;
    const float cy = 1.0F;
    Shape still = tokenFrom(4, cx, cy, 0);
    Shape turned = tokenFrom(4, cx, cy, 4.5F);
    const auto a = drawn(still);
    const auto b = drawn(turned);
    ASSERT_EQ(a.size(), b.size());
    const double k = 1 / std::sqrt(3.0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t n = 0; n < a[i].vertices.size(); ++n) {
            const FeedbackVertex& v = a[i].vertices[n];
            const double x = v.x - cx;
            const double y = v.y - cy;
            const double z = v.z;
            const double along = k * (x + y + z);
            // k x v + k (k . v), with all three components of k equal.
            const double ex = k * (z - y) + k * along;
            const double ey = k * (x - z) + k * along;
            const double ez = k * (y - x) + k * along;
            const FeedbackVertex& w = b[i].vertices[n];
            EXPECT_NEAR(w.x - cx, ex, 1e-3);
            EXPECT_NEAR(w.y - cy, ey, 1e-3);
            EXPECT_NEAR(w.z, ez, 1e-3);
        }
    }
}

// Solids push, transform and pop the current stack, which in the viewer is
// the projection stack; polygons touch no matrix at all.
TEST(ShapeDraw, EveryTokenLeavesTheMatricesAsFound)
{
    GlStateGuard guard;
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(0.125F, 0.25F, 0.0F); // a modelview that is not the identity, to see it kept
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(-1, 3, 3, -1);
    for (int t = 0; t < templateCount; ++t) {
        SCOPED_TRACE("template " + std::to_string(t));
        Shape shape = tokenFrom(t, 1.0F, 1.0F, 2.0F);
        std::array<GLdouble, 16> projection {};
        std::array<GLdouble, 16> modelview {};
        std::array<GLdouble, 16> projectionAfter {};
        std::array<GLdouble, 16> modelviewAfter {};
        GLint depths[2] = {};
        GLint depthsAfter[2] = {};
        GLint mode = 0;
        glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
        glGetDoublev(GL_MODELVIEW_MATRIX, modelview.data());
        glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &depths[0]);
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depths[1]);
        shape.draw();
        glGetDoublev(GL_PROJECTION_MATRIX, projectionAfter.data());
        glGetDoublev(GL_MODELVIEW_MATRIX, modelviewAfter.data());
        glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &depthsAfter[0]);
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthsAfter[1]);
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        EXPECT_EQ(projectionAfter, projection);
        EXPECT_EQ(modelviewAfter, modelview);
        EXPECT_EQ(depthsAfter[0], depths[0]);
        EXPECT_EQ(depthsAfter[1], depths[1]);
        EXPECT_EQ(mode, GL_PROJECTION);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

} // namespace
