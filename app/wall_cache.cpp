// The kept copy of the walls (see wall_cache.h): a colour and a depth
// texture the size of the window, filled from the back buffer right after the
// walls were drawn there, and written back at the start of every later frame
// by a shader that copies each texel to its pixel, depth included.
// Two blits between a framebuffer object and the window did the same at
// twice the cost a frame.
#include "app/wall_cache.h"

#include "app/app.h"
#include "maze/drawn_sides.h"

#include <cstddef>
#include <cstdlib>
#include <vector>

namespace {

// Pixel for pixel: texel (x, y) of each texture goes to window pixel (x, y).
// The depth test stays on (it must, for the depth to be written) with the
// function GL_ALWAYS while the copy is drawn.
const char* const copyVertexShader = R"(#version 130
void main() { gl_Position = gl_Vertex; }
)";

const char* const copyFragmentShader = R"(#version 130
uniform sampler2D colour;
uniform sampler2D depth;
void main()
{
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    gl_FragColor = texelFetch(colour, pixel, 0);
    gl_FragDepth = texelFetch(depth, pixel, 0).r;
}
)";

template <typename Function>
bool lookUp(Function& function, const char* name)
{
    function = reinterpret_cast<Function>(glutGetProcAddress(name));
    return function != nullptr;
}

// The lines Maze::draw emits for `m`.
long long countLines(const Maze& m)
{
    long long lines = 0;
    forEachDrawnSide(m, [&lines](const DrawnSide& side) { lines += side.wall ? 1 : 0; });
    return lines;
}

void makeTexture(GLuint& texture, GLint internalFormat, GLenum format, GLenum type, int width, int height)
{
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, type, nullptr);
}

} // namespace

// The copy needs GL 3.0 (depth textures, shaders that fetch texels by
// number). An older GL, or one that lacks an entry point or will not build
// the shader (found out on the first frame that copies back), has the walls
// drawn every frame, as they always were.
bool WallCache::supported()
{
    if (support_ != Support::unknown)
        return support_ == Support::yes;
    support_ = Support::no;
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (version == nullptr || std::atoi(version) < 3)
        return false;
    const bool found = lookUp(gl_.createShader, "glCreateShader") && lookUp(gl_.shaderSource, "glShaderSource")
        && lookUp(gl_.compileShader, "glCompileShader") && lookUp(gl_.getShaderiv, "glGetShaderiv")
        && lookUp(gl_.deleteShader, "glDeleteShader") && lookUp(gl_.createProgram, "glCreateProgram")
        && lookUp(gl_.deleteProgram, "glDeleteProgram") && lookUp(gl_.attachShader, "glAttachShader")
        && lookUp(gl_.linkProgram, "glLinkProgram") && lookUp(gl_.getProgramiv, "glGetProgramiv")
        && lookUp(gl_.useProgram, "glUseProgram") && lookUp(gl_.getUniformLocation, "glGetUniformLocation")
        && lookUp(gl_.uniform1i, "glUniform1i") && lookUp(gl_.activeTexture, "glActiveTexture");
    if (found)
        support_ = Support::yes;
    return support_ == Support::yes;
}

GLuint WallCache::compile(GLenum kind, const char* source)
{
    const GLuint shader = gl_.createShader(kind);
    gl_.shaderSource(shader, 1, &source, nullptr);
    gl_.compileShader(shader);
    GLint compiled = GL_FALSE;
    gl_.getShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE)
        return shader;
    gl_.deleteShader(shader);
    return 0;
}

bool WallCache::makeProgram()
{
    const GLuint vertex = compile(GL_VERTEX_SHADER, copyVertexShader);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, copyFragmentShader);
    if (vertex != 0 && fragment != 0) {
        program_ = gl_.createProgram();
        gl_.attachShader(program_, vertex);
        gl_.attachShader(program_, fragment);
        gl_.linkProgram(program_);
    }
    // The program keeps what it was linked from; the shaders go with it.
    gl_.deleteShader(vertex);
    gl_.deleteShader(fragment);
    GLint linked = GL_FALSE;
    if (program_ != 0)
        gl_.getProgramiv(program_, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        gl_.deleteProgram(program_);
        program_ = 0;
        return false;
    }
    gl_.useProgram(program_);
    gl_.uniform1i(gl_.getUniformLocation(program_, "colour"), 0);
    gl_.uniform1i(gl_.getUniformLocation(program_, "depth"), 1);
    gl_.useProgram(0);
    return true;
}

// Textures of `width` x `height` (kept when they are that size already).
// Depth is kept as floats: exact for a window's depth of up to 24 bits, and
// within 2^-24 of a 32-bit one.
void WallCache::makeTextures(int width, int height)
{
    if (colour_ != 0 && width == width_ && height == height_)
        return;
    glDeleteTextures(1, &colour_);
    glDeleteTextures(1, &depth_);
    makeTexture(colour_, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, width, height);
    makeTexture(depth_, GL_DEPTH_COMPONENT32F, GL_DEPTH_COMPONENT, GL_FLOAT, width, height);
    glBindTexture(GL_TEXTURE_2D, 0);
    width_ = width;
    height_ = height;
}

bool WallCache::wanted(int width, int height)
{
    if (!linesCounted_ || linesCountedAt_ != maze.gridChanges) {
        lines_ = countLines(maze);
        linesCounted_ = true;
        linesCountedAt_ = maze.gridChanges;
    }
    return lines_ >= minLines && width > 0 && height > 0 && supported();
}

// The back buffer's colour and depth into the textures, by way of client
// memory: glCopyTexSubImage2D would do it in one step, but on llvmpipe its
// first use compiles a copying shader (over 100 ms a process), while reading
// and uploading are plain copies (under 10 ms at 600 x 600). The viewer leaves
// the pixel store at GL's defaults, so rows are packed 4-byte aligned, which
// every row of these formats is.
void WallCache::keep()
{
    const std::size_t pixels = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    std::vector<GLubyte> colour(pixels * 4U);
    std::vector<GLfloat> depth(pixels);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, colour.data());
    glReadPixels(0, 0, width_, height_, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
    glBindTexture(GL_TEXTURE_2D, colour_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, colour.data());
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
    glBindTexture(GL_TEXTURE_2D, 0);
}

// Sets, and puts back before it returns: the program, the textures of units
// 0 and 1 and the active unit, and the depth function (GL_ALWAYS while the
// copy is drawn). The quad's corners are given in device coordinates, so the
// matrices are not touched.
void WallCache::restore()
{
    GLint depthFunction = GL_LESS;
    glGetIntegerv(GL_DEPTH_FUNC, &depthFunction);
    gl_.useProgram(program_);
    gl_.activeTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, depth_);
    gl_.activeTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glDepthFunc(GL_ALWAYS);
    glRectf(-1.0F, -1.0F, 1.0F, 1.0F);
    glDepthFunc(static_cast<GLenum>(depthFunction));
    glBindTexture(GL_TEXTURE_2D, 0);
    gl_.activeTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    gl_.activeTexture(GL_TEXTURE0);
    gl_.useProgram(0);
    // Maze::draw leaves the colour white; so does its copy.
    glColor3f(1.0F, 1.0F, 1.0F);
}

// A GL that refused the copy: the walls are drawn every frame from now on.
void WallCache::giveUp()
{
    glDeleteTextures(1, &colour_);
    glDeleteTextures(1, &depth_);
    colour_ = depth_ = 0;
    width_ = height_ = 0;
    support_ = Support::no;
}

void WallCache::putWalls()
{
    const int width = windowWidth;
    const int height = windowHeight;
    if (current_ && keptAt_ == maze.gridChanges && width == width_ && height == height_) {
        // The shader is built when it is first needed, not on the first
        // frame, which shows the maze that much sooner.
        if (program_ != 0 || makeProgram()) {
            restore();
            return;
        }
        giveUp();
    }
    current_ = false;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!wanted(width, height)) {
        maze.draw();
        return;
    }
    // Errors left from before are not the copy's; any after it are.
    while (glGetError() != GL_NO_ERROR) {
    }
    makeTextures(width, height);
    maze.drawFlushingEachBatch();
    keep();
    if (glGetError() != GL_NO_ERROR) {
        giveUp();
        return;
    }
    current_ = true;
    keptAt_ = maze.gridChanges;
}
