// A point or a token's state in maze units: x to the right, y downward, one
// unit per cell side. For a token, z is its spin angle.
#pragma once

struct Vec3 {
    // Left unset on purpose: the globals that hold Vec3 values start zeroed,
    // and nothing reads a component before it has been set.
    Vec3() = default;
    Vec3(float newX, float newY, float newZ)
        : x(newX)
        , y(newY)
        , z(newZ)
    {
    }

    float x;
    float y;
    float z;
};
