// Saving and putting back the GL state the wall cache borrows (see
// borrowed_gl_state.h).
#include "app/borrowed_gl_state.h"

namespace {

GLint integer(GLenum name)
{
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

GLenum asEnum(GLint value)
{
    return static_cast<GLenum>(value);
}

GLuint asName(GLint value)
{
    return static_cast<GLuint>(value);
}

} // namespace

BorrowedGlState::BorrowedGlState(const GlEntryPoints& gl)
    : gl_(gl)
{
    program_ = integer(GL_CURRENT_PROGRAM);
    activeTexture_ = integer(GL_ACTIVE_TEXTURE);
    gl_.activeTexture(GL_TEXTURE1);
    texture1_ = integer(GL_TEXTURE_BINDING_2D);
    gl_.activeTexture(GL_TEXTURE0);
    texture0_ = integer(GL_TEXTURE_BINDING_2D);
    depthFunction_ = integer(GL_DEPTH_FUNC);
    packBuffer_ = integer(GL_PIXEL_PACK_BUFFER_BINDING);
    unpackBuffer_ = integer(GL_PIXEL_UNPACK_BUFFER_BINDING);
    readBuffer_ = integer(GL_READ_BUFFER);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
}

BorrowedGlState::~BorrowedGlState()
{
    glPopClientAttrib();
    glReadBuffer(asEnum(readBuffer_));
    gl_.bindBuffer(GL_PIXEL_UNPACK_BUFFER, asName(unpackBuffer_));
    gl_.bindBuffer(GL_PIXEL_PACK_BUFFER, asName(packBuffer_));
    glDepthFunc(asEnum(depthFunction_));
    gl_.activeTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, asName(texture1_));
    gl_.activeTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, asName(texture0_));
    gl_.activeTexture(asEnum(activeTexture_));
    gl_.useProgram(asName(program_));
}
