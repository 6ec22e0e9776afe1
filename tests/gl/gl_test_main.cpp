// Entry point of the GL test binaries: a hidden double-buffered GLUT window
// gives every test a current context with GLUT's solids available. Listing
// the tests needs no display, so no window is made for that.
#include "common/gl.h"

#include <gtest/gtest.h>

namespace {

void drawNothing() {}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!GTEST_FLAG_GET(list_tests)) {
        int glutArgc = 1;
        char name[] = "gl-tests";
        char* glutArgv[] = { name, nullptr };
        glutInit(&glutArgc, glutArgv);
        glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
        glutInitWindowSize(600, 600);
        glutCreateWindow("gl-tests");
        glutDisplayFunc(drawNothing); // freeglut insists on one
        glutHideWindow();
    }
    return RUN_ALL_TESTS();
}
