// The token list: a fixed capacity of ten, positions read and written by
// slot; and a token's colour arguments against its fields.
#include "shapes/shapes.h"

#include <gtest/gtest.h>

namespace {

TEST(ShapeList, TheEleventhAddChangesNothing)
{
    ShapeList list;
    for (int i = 0; i < MAX_SHAPES; ++i) {
        Shape shape(i, 0.1F * static_cast<float>(i), 0, 0);
        shape.pos = Vec3(static_cast<float>(i), 0, 0);
        list.add(shape);
    }
    ASSERT_EQ(list.count, 10);
    list.add(Shape(99, 1, 1, 1));
    EXPECT_EQ(list.count, 10);
    for (int i = 0; i < MAX_SHAPES; ++i) {
        EXPECT_EQ(list.slots[i].kind, i);
        EXPECT_EQ(list.slots[i].pos.x, static_cast<float>(i));
        EXPECT_EQ(list.slots[i].red, 0.1F * static_cast<float>(i));
    }
}

TEST(ShapeList, PositionsAreReadAndWrittenBySlot)
{
    ShapeList list;
    list.add(templates[sphereTemplate]);
    Shape goal = templates[cubeTemplate];
    goal.pos = Vec3(3.5F, 1.5F, 0.25F);
    list.add(goal);

    const Vec3 read = list.getPosition(1);
    EXPECT_EQ(read.x, 3.5F);
    EXPECT_EQ(read.y, 1.5F);
    EXPECT_EQ(read.z, 0.25F);

    list.setPosition(Vec3(7.0F, 8.0F, 9.0F), 1);
    EXPECT_EQ(list.slots[1].pos.x, 7.0F);
    EXPECT_EQ(list.slots[1].pos.y, 8.0F);
    EXPECT_EQ(list.slots[1].pos.z, 9.0F);
    EXPECT_EQ(list.slots[1].kind, 12);
    EXPECT_EQ(list.slots[1].red, 1.0F);
    EXPECT_EQ(list.slots[1].green, 0.0F);
    EXPECT_EQ(list.slots[0].pos.x, 0.5F); // the other token stays where it was
    EXPECT_EQ(list.slots[0].pos.y, 0.5F);
}

// The constructor takes red, green, blue; the fields are stored red, blue,
// green. A new token stands at (0.5, 0.5) unturned.
TEST(Shape, ConstructorPutsEachColourInItsField)
{
    const Shape shape(5, 0.25F, 0.5F, 0.75F);
    EXPECT_EQ(shape.kind, 5);
    EXPECT_EQ(shape.red, 0.25F);
    EXPECT_EQ(shape.green, 0.5F);
    EXPECT_EQ(shape.blue, 0.75F);
    EXPECT_EQ(shape.pos.x, 0.5F);
    EXPECT_EQ(shape.pos.y, 0.5F);
    EXPECT_EQ(shape.pos.z, 0.0F);
    EXPECT_EQ(shape.angleStep, 0.0F);
}

} // namespace
