// Looking up the wall cache's GL entry points (see gl_entry_points.h).
#include "app/gl_entry_points.h"

namespace {

template <typename Function>
bool found(Function& function, const char* name)
{
    function = reinterpret_cast<Function>(glutGetProcAddress(name));
    return function != nullptr;
}

} // namespace

bool GlEntryPoints::lookUp()
{
    return found(createShader, "glCreateShader") && found(shaderSource, "glShaderSource")
        && found(compileShader, "glCompileShader") && found(getShaderiv, "glGetShaderiv")
        && found(deleteShader, "glDeleteShader") && found(createProgram, "glCreateProgram")
        && found(deleteProgram, "glDeleteProgram") && found(attachShader, "glAttachShader")
        && found(linkProgram, "glLinkProgram") && found(getProgramiv, "glGetProgramiv")
        && found(useProgram, "glUseProgram") && found(getUniformLocation, "glGetUniformLocation")
        && found(uniform1i, "glUniform1i") && found(activeTexture, "glActiveTexture")
        && found(genBuffers, "glGenBuffers") && found(bindBuffer, "glBindBuffer") && found(bufferData, "glBufferData")
        && found(deleteBuffers, "glDeleteBuffers");
}
