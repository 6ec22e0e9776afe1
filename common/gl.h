// The one place that includes OpenGL, GLU and GLUT (freeglut's wire solids).
#pragma once

#include <GL/freeglut.h>
#include <GL/glu.h>
