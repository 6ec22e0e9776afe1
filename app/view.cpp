// The view: the GL state set once at start-up, the projection that keeps the
// whole maze in the window, and the frame.
#include "app/app.h"
#include "app/wall_cache.h"
#include "common/gl.h"

namespace {

const GLfloat lightAmbient[] = { 0.3F, 0.3F, 0.3F, 1.0F };
const GLfloat lightDiffuse[] = { 0.8F, 0.8F, 0.8F, 1.0F };
const GLfloat lightSpecular[] = { 1.0F, 1.0F, 1.0F, 1.0F };
const GLfloat materialSpecular[] = { 0.7F, 0.7F, 0.7F, 1.0F };
const GLubyte materialShininess = 128;

constexpr double viewMargin = 1.0; // maze units of black around the maze

} // namespace

// Sets: depth test, lighting with light 0, colour material, the material's
// specular colour and shininess. The light's position, the clear colour and
// the shade model keep GL's defaults.
void initGlState()
{
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glLightfv(GL_LIGHT0, GL_AMBIENT, lightAmbient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, lightDiffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, lightSpecular);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, materialSpecular);
    glMateriali(GL_FRONT_AND_BACK, GL_SHININESS, materialShininess);
}

// Sets: the viewport and the projection; leaves GL_PROJECTION selected, so
// token transforms later go on the projection stack.
void reshape(int width, int height)
{
    windowWidth = width;
    windowHeight = height;
    wallCache.invalidate();
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // y grows downward: the top edge is -1, the bottom edge rows + 1.
    gluOrtho2D(-viewMargin, maze.cols + viewMargin, maze.rows + viewMargin, -viewMargin);
}

// Clear, walls, tokens, swap. A large maze's walls come from the wall
// cache after the first frame, with the same pixels and depths as drawn.
void display()
{
    wallCache.clearAndDrawWalls();
    shapes.draw();
    glFlush();
    glutSwapBuffers();
}
