/* Loaded into the viewer with LD_PRELOAD, this makes glGetString(GL_VERSION)
 * answer "2.1", as a GL without depth textures and texel-fetching shaders
 * would. The viewer then draws its walls every frame, as it did before it
 * kept a copy of them: the benchmark's direct path, in the same program on
 * the same renderer. Nothing else changes; the renderer is still the one
 * that would run the copy. */
#define _GNU_SOURCE
#include <GL/gl.h>
#include <dlfcn.h>
#include <string.h>
#include <unistd.h>

typedef const GLubyte* (*GetStringFunction)(GLenum);

const GLubyte* glGetString(GLenum name)
{
    static GetStringFunction realGetString = NULL;
    static const GLubyte oldVersion[] = "2.1";
    if (name == GL_VERSION)
        return oldVersion;
    if (realGetString == NULL) {
        /* ISO C has no cast from an object pointer to a function pointer. */
        void* found = dlsym(RTLD_NEXT, "glGetString");
        if (found == NULL)
            _exit(4);
        memcpy(&realGetString, &found, sizeof realGetString);
    }
    return realGetString(name);
}
