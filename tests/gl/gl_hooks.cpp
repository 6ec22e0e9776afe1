// The hooks behind gl_hooks.h: this binary's own glXSwapBuffers and
// glGetString, found before the ones in libGL, do their part and hand the
// call on to libGL's.
#include "gl/gl_hooks.h"

#include "common/gl.h"

#include <GL/glx.h>
#include <dlfcn.h>

// One-shot and standing switches for the two interposed GL calls. Arming a capture makes the
// following swap fill a single shared frame, and readers get a reference to it, so a later capture
// overwrites what an earlier caller still refers to. The pretend flags stay in force until
// cleared.
bool pretendOldGl = false;
bool pretendOtherRenderer = false;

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

template <typename Function>
Function next(const char* name)
{
    // RTLD_NEXT searches only the objects loaded after this one; an ordinary lookup could find the
    // hook itself and recurse.
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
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

extern "C" void glXSwapBuffers(Display* dpy, GLXDrawable drawable)
{
    using Swap = void (*)(Display*, GLXDrawable);
    static const Swap realSwap = next<Swap>("glXSwapBuffers");
    if (armed) {
        armed = false;
        // The read has to precede the real swap, which leaves the back buffer's contents
        // undefined.
        readBackBuffer();
    }
    realSwap(dpy, drawable);
}

extern "C" const GLubyte* glGetString(GLenum name)
{
    using GetString = const GLubyte* (*)(GLenum);
    static const auto realGetString = next<GetString>("glGetString");
    static const GLubyte oldVersion[] = "2.1";
    static const GLubyte otherRenderer[] = "another renderer";
    if (pretendOldGl && name == GL_VERSION)
        return oldVersion;
    if (pretendOtherRenderer && name == GL_RENDERER)
        return otherRenderer;
    return realGetString(name);
}
