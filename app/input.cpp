// Dragging the player and spinning the tokens.
#include "app/app.h"
#include "common/gl.h"

namespace {

constexpr double spinStep = 0.05; // added to z each idle call: 0.05 rad for polygons, 1 degree for solids
constexpr double viewSpan = 2.0; // maze units beyond rows or cols that the view shows (one unit each side)

} // namespace

void mouse(int button, int state, int x, int y)
{
    if (button == GLUT_LEFT_BUTTON && state == GLUT_DOWN) {
        lastMouseX = static_cast<float>(x);
        lastMouseY = static_cast<float>(y);
    }
}

void motion(int x, int y)
{
    const Vec3 p = shapes.getPosition(playerIndex);
    const double pointerDx = x - static_cast<double>(lastMouseX);
    const double pointerDy = y - static_cast<double>(lastMouseY);
    // The anchor follows the pointer on every event, so a refused step is
    // lost rather than carried over.
    lastMouseX = static_cast<float>(x);
    lastMouseY = static_cast<float>(y);
    // A window one pixel across (or one not yet sized) has no scale: a step
    // there would be infinite, so none is taken. The redisplay is asked for
    // all the same, as on every motion.
    if (windowWidth > 1 && windowHeight > 1) {
        // The view spans cols + 2 units over the window's width less one
        // pixel, so the token keeps up with the pointer (a little ahead of it).
        const auto dx = static_cast<float>(pointerDx * (maze.cols + viewSpan) / (windowWidth - 1.0));
        const auto dy = static_cast<float>(pointerDy * (maze.rows + viewSpan) / (windowHeight - 1.0));
        const Vec3 to(p.x + dx, p.y + dy, p.z);
        shapes.setPosition(maze.move(p, to), playerIndex);
    }
    glutPostRedisplay();
}

void idle()
{
    for (const int index : { playerIndex, goalIndex }) {
        Vec3 p = shapes.getPosition(index);
        p.z = static_cast<float>(p.z + spinStep);
        shapes.setPosition(p, index);
    }
    glutPostRedisplay();
}
