// The scene's tokens, stored by value in a fixed array.
#include "shapes/shapes.h"

void ShapeList::add(Shape shape)
{
    if (count < MAX_SHAPES)
        slots[count++] = shape;
}

void ShapeList::setPosition(Vec3 position, int index)
{
    slots[index].pos = position;
}

Vec3 ShapeList::getPosition(int index)
{
    return slots[index].pos;
}

void ShapeList::draw()
{
    for (int i = 0; i < count; ++i)
        slots[i].draw();
}
