// The capture behind swap_capture.h: this binary's own glXSwapBuffers, which
// freeglut's glutSwapBuffers finds before the one in libGL, reads the back
// buffer and then hands the swap on to GLX.
#include "gl/swap_capture.h"

#include "common/gl.h"

#include <GL/glx.h>
#include <dlfcn.h>

namespace {

bool armed = false;
Frame frame;

void readBackBuffer()
{
    frame.width = glutGet(GLUT_WINDOW_WIDTH);
    frame.height = glutGet(GLUT_WINDOW_HEIGHT);
    frame.rgba.assign(static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height) * 4U, 0);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, frame.rgba.data());
    glPopClientAttrib();
}

} // namespace

void captureNextSwap()
{
    armed = true;
}

const Frame& capturedFrame()
{
    return frame;
}

extern "C" void glXSwapBuffers(Display* display, GLXDrawable drawable)
{
    using Swap = void (*)(Display*, GLXDrawable);
    static Swap realSwap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "glXSwapBuffers"));
    if (armed) {
        armed = false;
        readBackBuffer();
    }
    realSwap(display, drawable);
}
