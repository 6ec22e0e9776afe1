// The template table: kind and colour (red, green, blue) of each token a
// scene can hold.
#include "shapes/shapes.h"

Shape templates[templateCount] = {
    Shape(3, 1, 0, 0), // filled triangle, red
    Shape(4, 0, 1, 0), // filled square standing on a corner, green
    Shape(5, 0, 0, 1), // filled pentagon, blue
    Shape(9, 1, 1, 0), // filled nine-cornered polygon, yellow
    Shape(10, 0, 1, 1), // wire sphere, cyan
    Shape(11, 1, 0, 1), // wire cone, magenta
    Shape(12, 1, 0, 0), // wire cube, red
    Shape(13, 0, 1, 0), // wire torus, green
    Shape(14, 1, 1, 0), // wire teapot, yellow
};
