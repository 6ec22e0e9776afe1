/* Loaded into the viewer with LD_PRELOAD, this hides framebuffer objects:
 * glutGetProcAddress finds no entry point whose name has "Framebuffer" or
 * "Renderbuffer" in it, as on a GL that has none. The viewer then draws the
 * walls every frame, as it did before it kept a copy of them: the
 * benchmark's direct path, in the same program. */
#define _GNU_SOURCE
#include <GL/freeglut.h>
#include <dlfcn.h>
#include <string.h>
#include <unistd.h>

typedef GLUTproc (*LookUpFunction)(const char*);

GLUTproc glutGetProcAddress(const char* name)
{
    static LookUpFunction realLookUp = NULL;
    if (strstr(name, "Framebuffer") != NULL || strstr(name, "Renderbuffer") != NULL)
        return NULL;
    if (realLookUp == NULL) {
        /* ISO C has no cast from an object pointer to a function pointer. */
        void* found = dlsym(RTLD_NEXT, "glutGetProcAddress");
        if (found == NULL)
            _exit(4);
        memcpy(&realLookUp, &found, sizeof realLookUp);
    }
    return realLookUp(name);
}
