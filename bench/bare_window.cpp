// The start-up yardstick: a freeglut program that opens the same window as
// the viewer (double-buffered RGB with depth, 600 x 600 at (200, 100),
// titled "maze"), clears it, swaps once and ends.
#include "common/gl.h"

#include <cstdlib>

namespace {

void display()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glutSwapBuffers();
    std::exit(0);
}

} // namespace

int main(int argc, char** argv)
{
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowPosition(200, 100);
    glutInitWindowSize(600, 600);
    glutCreateWindow("maze");
    glutDisplayFunc(display);
    glutMainLoop();
    return 0;
}
