// The GL state the wall cache borrows while it fills its copy of the walls
// or draws it back: read when a BorrowedGlState is made and put back, value
// for value, when it goes out of scope, so that whatever the viewer (or a
// test, or a later change) had set there before is there again afterwards.
// Borrowed: the current program, the active texture unit, the 2D texture on
// units 0 and 1, the depth function, the pixel pack and unpack buffers, the
// read buffer and the pixel store (pack and unpack). Everything else the
// cache relies on (the depth test on, depth and colour writes on, no
// blending) is the viewer's start-up state, which it does not change.
#pragma once

#include "app/gl_entry_points.h"

class BorrowedGlState {
public:
    explicit BorrowedGlState(const GlEntryPoints& gl);
    ~BorrowedGlState();
    BorrowedGlState(const BorrowedGlState&) = delete;
    BorrowedGlState& operator=(const BorrowedGlState&) = delete;
    BorrowedGlState(BorrowedGlState&&) = delete;
    BorrowedGlState& operator=(BorrowedGlState&&) = delete;

private:
    const GlEntryPoints& gl_;
    GLint program_ = 0;
    GLint activeTexture_ = GL_TEXTURE0;
    GLint texture0_ = 0; // the 2D texture bound on unit 0
    GLint texture1_ = 0; // and on unit 1
    GLint depthFunction_ = GL_LESS;
    GLint packBuffer_ = 0;
    GLint unpackBuffer_ = 0;
    GLint readBuffer_ = GL_BACK;
};
