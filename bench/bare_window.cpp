// The start-up yardstick: a freeglut program that opens the same window as
// the viewer (double-buffered RGB with depth, 600 x 600 at (200, 100),
// titled "maze"), clears it, swaps once and ends. With --one-line it also
// draws a single line before the swap: the renderer's cost of a first draw
// at all, which the viewer cannot avoid and the bare program never pays.
#include "common/gl.h"

#include <cstdlib>
#include <cstring>

namespace {

bool drawOneLine = false;

void display()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (drawOneLine) {
        glBegin(GL_LINES);
        glVertex2f(-0.5F, -0.5F);
        glVertex2f(0.5F, 0.5F);
        glEnd();
    }
    glutSwapBuffers();
    std::exit(0);
}

} // namespace

int main(int argc, char** argv)
{
    drawOneLine = argc > 1 && std::strcmp(argv[argc - 1], "--one-line") == 0;
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowPosition(200, 100);
    glutInitWindowSize(600, 600);
    glutCreateWindow("maze");
    glutDisplayFunc(display);
    glutMainLoop();
    return 0;
}
