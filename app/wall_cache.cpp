// The kept copy of the walls (see wall_cache.h): two renderbuffers, colour
// and depth, the size of the window, filled from the back buffer right after
// the walls were drawn there and copied back at the start of every frame.
#include "app/wall_cache.h"

#include "app/app.h"

#include <cstdlib>
#include <cstring>

namespace {

// Whether the space-separated extension list names `name` exactly.
bool listsExtension(const char* extensions, const char* name)
{
    const std::size_t length = std::strlen(name);
    for (const char* at = extensions; at != nullptr && *at != '\0';) {
        const char* end = std::strchr(at, ' ');
        const std::size_t wordLength = end != nullptr ? static_cast<std::size_t>(end - at) : std::strlen(at);
        if (wordLength == length && std::strncmp(at, name, length) == 0)
            return true;
        at = end != nullptr ? end + 1 : nullptr;
    }
    return false;
}

template <typename Function>
bool lookUp(Function& function, const char* name)
{
    function = reinterpret_cast<Function>(glutGetProcAddress(name));
    return function != nullptr;
}

// The lines Maze::draw emits for `m`: every cell's north and west sides, the
// bottom row's south sides and the right column's east sides that are walls.
long long countLines(const Maze& m)
{
    long long lines = 0;
    for (int r = 0; r < m.rows; ++r) {
        const Cell* row = m.cells[r];
        for (int c = 0; c < m.cols; ++c)
            lines += (row[c].north != 0 ? 1 : 0) + (row[c].west != 0 ? 1 : 0);
        lines += row[m.cols - 1].east != 0 ? 1 : 0;
    }
    if (m.rows > 0) {
        const Cell* bottom = m.cells[m.rows - 1];
        for (int c = 0; c < m.cols; ++c)
            lines += bottom[c].south != 0 ? 1 : 0;
    }
    return lines;
}

} // namespace

// Framebuffer objects are core from GL 3.0 and come with
// GL_ARB_framebuffer_object before that, under the same names. A GL with
// neither, or one that lacks any of the entry points, gets the walls drawn
// every frame, as it always has.
bool WallCache::supported()
{
    if (support_ != Support::unknown)
        return support_ == Support::yes;
    support_ = Support::no;
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    const bool core = version != nullptr && std::atoi(version) >= 3;
    if (!core && !listsExtension(extensions, "GL_ARB_framebuffer_object"))
        return false;
    const bool found = lookUp(gl_.genFramebuffers, "glGenFramebuffers")
        && lookUp(gl_.deleteFramebuffers, "glDeleteFramebuffers") && lookUp(gl_.bindFramebuffer, "glBindFramebuffer")
        && lookUp(gl_.framebufferRenderbuffer, "glFramebufferRenderbuffer")
        && lookUp(gl_.checkFramebufferStatus, "glCheckFramebufferStatus")
        && lookUp(gl_.genRenderbuffers, "glGenRenderbuffers")
        && lookUp(gl_.deleteRenderbuffers, "glDeleteRenderbuffers")
        && lookUp(gl_.bindRenderbuffer, "glBindRenderbuffer")
        && lookUp(gl_.renderbufferStorage, "glRenderbufferStorage")
        && lookUp(gl_.blitFramebuffer, "glBlitFramebuffer");
    if (found)
        support_ = Support::yes;
    return found;
}

// Makes the renderbuffers `width` x `height` (keeping them when they are that
// size already). The depth buffer gets as many bits as the window's, since a
// copy between depth buffers of different formats is refused.
bool WallCache::makeBuffers(int width, int height)
{
    if (framebuffer_ != 0 && width == width_ && height == height_)
        return true;
    releaseBuffers();
    GLint depthBits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    GLenum depthFormat = GL_DEPTH_COMPONENT24;
    if (depthBits <= 16)
        depthFormat = GL_DEPTH_COMPONENT16;
    else if (depthBits > 24)
        depthFormat = GL_DEPTH_COMPONENT32;

    gl_.genRenderbuffers(1, &colour_);
    gl_.bindRenderbuffer(GL_RENDERBUFFER, colour_);
    gl_.renderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    gl_.genRenderbuffers(1, &depth_);
    gl_.bindRenderbuffer(GL_RENDERBUFFER, depth_);
    gl_.renderbufferStorage(GL_RENDERBUFFER, depthFormat, width, height);
    gl_.bindRenderbuffer(GL_RENDERBUFFER, 0);
    gl_.genFramebuffers(1, &framebuffer_);
    gl_.bindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    gl_.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    gl_.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const bool complete = gl_.checkFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    gl_.bindFramebuffer(GL_FRAMEBUFFER, 0);
    width_ = width;
    height_ = height;
    if (!complete)
        releaseBuffers();
    return complete;
}

void WallCache::releaseBuffers()
{
    if (framebuffer_ != 0)
        gl_.deleteFramebuffers(1, &framebuffer_);
    if (colour_ != 0)
        gl_.deleteRenderbuffers(1, &colour_);
    if (depth_ != 0)
        gl_.deleteRenderbuffers(1, &depth_);
    framebuffer_ = colour_ = depth_ = 0;
    width_ = height_ = 0;
}

void WallCache::copy(GLuint from, GLuint to)
{
    gl_.bindFramebuffer(GL_READ_FRAMEBUFFER, from);
    gl_.bindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    gl_.blitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
        GL_NEAREST);
    gl_.bindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool WallCache::wanted(int width, int height)
{
    if (!linesCounted_ || linesCountedAt_ != maze.gridChanges) {
        lines_ = countLines(maze);
        linesCounted_ = true;
        linesCountedAt_ = maze.gridChanges;
    }
    return lines_ >= minLines && width > 0 && height > 0 && supported() && makeBuffers(width, height);
}

// Sets: for the copy, the read and draw framebuffer bindings, put back to the
// window's own (0) before it returns; nothing else. The walls themselves are
// drawn with the frame's state, as display has always drawn them.
void WallCache::putWalls()
{
    const int width = windowWidth;
    const int height = windowHeight;
    if (current_ && keptAt_ == maze.gridChanges && width == width_ && height == height_) {
        copy(framebuffer_, 0);
        return;
    }
    current_ = false;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!wanted(width, height)) {
        maze.draw();
        return;
    }
    maze.drawFlushingEachBatch();
    // A GL that refuses the copy (depth formats it cannot match) says so
    // once, here; the walls are then drawn every frame from now on.
    while (glGetError() != GL_NO_ERROR) {
    }
    copy(0, framebuffer_);
    if (glGetError() != GL_NO_ERROR) {
        releaseBuffers();
        support_ = Support::no;
        return;
    }
    current_ = true;
    keptAt_ = maze.gridChanges;
}
