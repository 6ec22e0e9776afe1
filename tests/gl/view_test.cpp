// The view: the GL state set once at start-up, what reshape does to the
// viewport and projection, and what one display draws, in which order.
#include "app/app.h"
#include "gl/gl_test_support.h"
#include "support/maze_file.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace {

using Colour = std::array<GLfloat, 4>;

GLint integerValue(GLenum name)
{
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

struct LitCase {
    const char* what;
    GLfloat normal[3]; // unit length
    Colour colour; // glColor, which colour material makes ambient and diffuse
    Colour lit; // worked out below
};

// The light shines along -z from +z and the viewer looks along -z, so for a
// unit normal n both the light's direction and the half vector are (0, 0, 1)
// and n.L = n.H = n.z. A lit colour c then comes out as
//   0.2 c (GL's scene ambient) + 0.3 c (the light's ambient)
//   + 0.8 n.z c (diffuse) + 0.7 n.z^128 (specular, white light)
// with alpha from the colour.
const LitCase litCases[] = {
    // facing the light: 1.3 c + 0.7
    { "facing the light", { 0, 0, 1 }, { 0, 0.1F, 0.2F, 1 }, { 0.7F, 0.83F, 0.96F, 1 } },
    // n.z = 0.8: 0.8^128 is about 4e-13, no highlight left; 1.14 c
    { "turned away by 37 degrees", { 0.6F, 0, 0.8F }, { 0.5F, 0.25F, 0, 1 }, { 0.57F, 0.285F, 0, 1 } },
    // n.z = 0.99: 1.292 c plus 0.7 x 0.99^128 = 0.7 x 0.27625 = 0.19338
    { "turned away by 8 degrees", { 0.1410674F, 0, 0.99F }, { 0, 0, 0.5F, 1 }, { 0.19338F, 0.19338F, 0.83938F, 1 } },
    // n.z = 0: only the two ambient terms, 0.5 c
    { "edge on", { 1, 0, 0 }, { 0.8F, 0.4F, 0.2F, 1 }, { 0.4F, 0.2F, 0.1F, 1 } },
};

// What the light and material that start-up sets make of a plain colour:
// the lit colour of a small square, one normal at a time.
TEST(View, StartUpLightingShadesAColourAsWorkedOutByHand)
{
    GlStateGuard guard;
    initGlState();
    for (const LitCase& c : litCases) {
        SCOPED_TRACE(c.what);
        const auto primitives = feedbackPrimitives(2, 2, [&] {
            glColor4fv(c.colour.data());
            glNormal3fv(c.normal);
            glBegin(GL_QUADS);
            glVertex2f(0.5F, 0.5F);
            glVertex2f(1.5F, 0.5F);
            glVertex2f(1.5F, 1.5F);
            glVertex2f(0.5F, 1.5F);
            glEnd();
        });
        ASSERT_FALSE(primitives.empty());
        for (const Primitive& p : primitives) {
            for (const FeedbackVertex& v : p.vertices) {
                EXPECT_NEAR(v.red, c.lit[0], 2e-3);
                EXPECT_NEAR(v.green, c.lit[1], 2e-3);
                EXPECT_NEAR(v.blue, c.lit[2], 2e-3);
                EXPECT_NEAR(v.alpha, c.lit[3], 2e-3);
            }
        }
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(View, InitGlStateTurnsOnTheDepthTestAndKeepsTheRestDefault)
{
    GlStateGuard guard;
    initGlState();
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    // Left alone: a light from +z, a black background, smooth shading.
    Colour position {};
    glGetLightfv(GL_LIGHT0, GL_POSITION, position.data());
    EXPECT_EQ(position, (Colour { 0, 0, 1, 0 }));
    Colour clear {};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear.data());
    EXPECT_EQ(clear, (Colour { 0, 0, 0, 0 }));
    EXPECT_EQ(integerValue(GL_SHADE_MODEL), GL_SMOOTH);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Where the projection puts a point of maze units, in normalised device
// coordinates (-1 to 1, y up). GL keeps the matrix in single precision.
std::array<double, 2> deviceCoordinates(double x, double y)
{
    GLdouble m[16] = {};
    glGetDoublev(GL_PROJECTION_MATRIX, m);
    return { m[0] * x + m[4] * y + m[12], m[1] * x + m[5] * y + m[13] };
}

// A 10 x 20 maze is seen through x from -1 to 21 and y from -1 (top) to 11
// (bottom), whatever the window's shape; only the viewport follows it.
TEST(View, ReshapeShowsTheMazeWithAOneUnitMarginAtAnySize)
{
    GlStateGuard guard;
    ASSERT_TRUE(maze.setSize(10, 20));
    struct Size {
        int width, height;
    };
    for (const Size size : { Size { 600, 600 }, Size { 300, 900 } }) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        glMatrixMode(GL_MODELVIEW); // reshape must select the projection itself
        reshape(size.width, size.height);
        EXPECT_EQ(windowWidth, size.width);
        EXPECT_EQ(windowHeight, size.height);
        std::array<GLint, 4> viewport {};
        glGetIntegerv(GL_VIEWPORT, viewport.data());
        EXPECT_EQ(viewport, (std::array<GLint, 4> { 0, 0, size.width, size.height }));
        EXPECT_EQ(integerValue(GL_MATRIX_MODE), GL_PROJECTION);
        const auto topLeft = deviceCoordinates(-1, -1);
        const auto bottomRight = deviceCoordinates(21, 11);
        EXPECT_NEAR(topLeft[0], -1, 1e-6);
        EXPECT_NEAR(topLeft[1], 1, 1e-6);
        EXPECT_NEAR(bottomRight[0], 1, 1e-6);
        EXPECT_NEAR(bottomRight[1], -1, 1e-6);
        GLdouble modelview[16] = {};
        glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(modelview[i], i % 5 == 0 ? 1.0 : 0.0) << "modelview element " << i;
    }
    maze.setSize(0, 0);
}

enum class Group { walls, player, goal };

// Unlit colours of the three groups (lighting would shade them).
bool isColour(const FeedbackVertex& v, float red, float green, float blue)
{
    return v.red == red && v.green == green && v.blue == blue;
}

// One frame draws the walls, then the player, then the goal, with the start-up
// state (depth test on) in force. Lighting is turned off for the capture so
// that the three groups keep their plain colours. Six lines are far below the
// wall cache's crossover: this is the frame that draws its walls directly.
TEST(View, DisplayDrawsWallsThenPlayerThenGoal)
{
    GlStateGuard guard;
    ASSERT_TRUE(loadText(maze, "1 2\n0010 1000\n1 1 1 2\n").empty());
    shapes.count = 0;
    placeTokens();

    initGlState();
    glDisable(GL_LIGHTING);
    const auto primitives = feedbackPrimitives(maze.rows, maze.cols, display);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));

    std::vector<Group> order;
    std::size_t wallLines = 0;
    for (const Primitive& p : primitives) {
        ASSERT_EQ(p.kind, Primitive::Kind::line);
        const FeedbackVertex& v = p.vertices[0];
        Group group = Group::walls;
        if (isColour(v, 1, 1, 1)) {
            ++wallLines;
        } else if (isColour(v, 0, 1, 1)) {
            group = Group::player;
            EXPECT_NEAR(std::hypot(v.x - 0.5, v.y - 0.5, v.z), 0.25, 1e-3); // the sphere in the start cell
        } else if (isColour(v, 1, 0, 0)) {
            group = Group::goal;
            EXPECT_LE(std::abs(v.x - 1.5), 0.15 + 1e-3); // the cube in the goal cell
            EXPECT_LE(std::abs(v.y - 0.5), 0.15 + 1e-3);
        } else {
            ADD_FAILURE() << "unexpected colour " << v.red << " " << v.green << " " << v.blue;
        }
        if (order.empty() || order.back() != group)
            order.push_back(group);
    }
    EXPECT_EQ(wallLines, 6U);
    EXPECT_EQ(order, (std::vector<Group> { Group::walls, Group::player, Group::goal }));
    maze.setSize(0, 0);
    shapes.count = 0;
}

} // namespace
