// The tokens of the scene: flat polygons (kinds below 10) and GLUT wire
// solids (kinds from 10 up), the table of templates they are copied from,
// and the fixed-capacity list that holds and draws them.
#pragma once

#include "common/vec3.h"

class Shape {
public:
    // Kinds from this one up are wire solids; below it, the kind is the
    // number of corners of a filled polygon.
    static constexpr int firstSolidKind = 10;

    Shape() = default; // sets nothing: list slots are filled before use
    Shape(int newKind, float newRed, float newGreen, float newBlue);

    void draw();

    Vec3 pos; // centre in maze units; z is the spin angle (radians for polygons, x 20 = degrees for solids)
    int kind;
    float red; // 0 to 1; stored red, blue, green
    float blue;
    float green;
    float angleStep; // set to 2 / kind each time a polygon is drawn
};

constexpr int MAX_SHAPES = 10;

class ShapeList {
public:
    // Appends a copy; a full list ignores the shape.
    void add(Shape shape);
    // `index` is a slot from 0 to MAX_SHAPES - 1; it is not checked against count.
    void setPosition(Vec3 position, int index);
    Vec3 getPosition(int index);
    // Draws slots 0 to count - 1, in order.
    void draw();

    Shape slots[MAX_SHAPES];
    int count = 0;
};

constexpr int templateCount = 9;
constexpr int sphereTemplate = 4; // the player
constexpr int cubeTemplate = 6; // the goal

// Nine kinds with their colours, each at (0.5, 0.5, 0): tokens are copies.
extern Shape templates[templateCount];
