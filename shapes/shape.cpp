// Drawing one token at its position and spin angle.
#include "common/gl.h"
#include "shapes/shapes.h"

#include <cmath>
#include <limits>

namespace {

constexpr double polygonRadius = 0.25; // maze units, centre to corner
constexpr double halfTurn = 3.14159; // the corner spacing uses this, not full-precision pi
constexpr float degreesPerAngleUnit = 20.0F; // a solid turns pos.z x 20 degrees

void drawPolygon(Shape& shape)
{
    glBegin(GL_POLYGON);
    // Set on every draw, whatever the kind. Kind 0 gets what IEEE division
    // by zero gives, infinity; it emits no corner.
    shape.angleStep = shape.kind != 0 ? 2.0F / static_cast<float>(shape.kind) : std::numeric_limits<float>::infinity();
    for (int i = 0; i < shape.kind; ++i) {
        const double angle = shape.pos.z + i * halfTurn * shape.angleStep;
        // Sine to x and cosine to y: at angle 0 the first corner lies
        // straight below the centre, since y grows downward.
        glVertex2f(static_cast<float>(shape.pos.x + polygonRadius * std::sin(angle)),
            static_cast<float>(shape.pos.y + polygonRadius * std::cos(angle)));
    }
    glEnd();
}

void drawSolid(const Shape& shape)
{
    switch (shape.kind) {
    case 10:
        glutWireSphere(0.25, 7, 7);
        break;
    case 11:
        glutWireCone(static_cast<double>(0.2F), 0.5, 7, 7);
        break;
    case 12:
        glutWireCube(static_cast<double>(0.3F));
        break;
    case 13:
        glutWireTorus(0.1, 0.2, 8, 8);
        break;
    default:
        glutWireTeapot(static_cast<double>(0.3F));
        break;
    }
}

} // namespace

Shape::Shape(int newKind, float newRed, float newGreen, float newBlue)
    : pos(0.5F, 0.5F, 0.0F)
    , kind(newKind)
    , red(newRed)
    , blue(newBlue)
    , green(newGreen)
    , angleStep(0.0F)
{
}

void Shape::draw()
{
    if (kind < firstSolidKind) {
        glColor3f(red, green, blue);
        drawPolygon(*this);
        return;
    }
    // The transforms go on whichever matrix stack is current (the viewer
    // never leaves the projection stack), so the solid's geometry lands in
    // place but lighting sees its normals unrotated.
    glPushMatrix();
    glTranslatef(pos.x, pos.y, 0.0F);
    glRotatef(pos.z * degreesPerAngleUnit, 1.0F, 1.0F, 1.0F);
    glColor3f(red, green, blue);
    drawSolid(*this);
    glPopMatrix();
}
