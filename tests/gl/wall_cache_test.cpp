// The wall cache changes how display puts the walls on the screen, never
// what it shows: the same scene is run through the copy and drawn directly
// every frame, and the back buffers at each swap must be equal byte for
// byte, through the first frame, a token over a wall, spinning tokens and a
// reshape there and back. The copy is taken above the crossover only, and
// never on a GL too old for it, and a grid change shows on the next frame.
// What the cache borrows from GL to fill and draw its copy it gives back as
// it found it, and what it needs of that state it sets itself.
#include "app/app.h"
#include "app/gl_entry_points.h"
#include "app/wall_cache.h"
#include "gl/gl_hooks.h"
#include "gl/gl_test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

constexpr long long neverCopy = LLONG_MAX;
constexpr long long alwaysCopy = 0;

// About half the sides are walls, from a fixed sequence; the top border is
// closed so that a token can be put over a wall.
void makeMaze(int size)
{
    ASSERT_TRUE(maze.setSize(size, size));
    std::uint32_t state = 12345U;
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            state = state * 1664525U + 1013904223U;
            const std::uint32_t bits = state >> 24U;
            auto bit = [bits](unsigned n) { return static_cast<unsigned char>((bits >> n) & 1U); };
            maze.cells[r][c] = Cell { bit(0), static_cast<unsigned char>(r == 0 ? 1 : bit(1)), bit(2), bit(3) };
        }
    }
    maze.startRow = maze.startCol = 1;
    maze.goalRow = maze.goalCol = size;
    shapes.count = 0;
    placeTokens();
}

Frame displayAndCapture()
{
    captureNextSwap();
    display();
    return capturedFrame();
}

// A fresh viewer on a fresh maze: start-up state, a new cache that copies
// mazes of at least `minLines` lines, the first reshape.
void startViewer(int size, long long minLines)
{
    initGlState();
    wallCache = WallCache();
    wallCache.minLines = minLines;
    makeMaze(size);
    reshape(600, 600);
}

void stopViewer()
{
    wallCache = WallCache();
    maze.setSize(0, 0);
    shapes.count = 0;
}

struct Step {
    const char* name;
    std::function<void()> action; // run before the frame is drawn
};

// The player's centre on the closed top border, half over the wall.
void playerOverTheTopWall()
{
    shapes.setPosition(Vec3(0.5F, 0.0F, shapes.getPosition(playerIndex).z), playerIndex);
}

void spin()
{
    for (int i = 0; i < 25; ++i)
        idle();
}

const std::vector<Step> steps = {
    { "first frame", [] {} },
    { "second frame", [] {} },
    { "player over a wall", playerOverTheTopWall },
    { "tokens spun", spin },
    { "reshaped to 300 x 900", [] { reshape(300, 900); } },
    { "reshaped back to 600 x 600", [] { reshape(600, 600); } },
    { "a frame after that", [] {} },
};

std::vector<Frame> runSteps(int size, long long minLines)
{
    GlStateGuard guard;
    startViewer(size, minLines);
    std::vector<Frame> frames;
    for (const Step& step : steps) {
        step.action();
        frames.push_back(displayAndCapture());
    }
    stopViewer();
    return frames;
}

void expectSameFrames(const std::vector<Frame>& frames, const std::vector<Frame>& expected)
{
    ASSERT_EQ(frames.size(), steps.size());
    ASSERT_EQ(expected.size(), steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].name);
        ASSERT_EQ(frames[i].width, 600);
        ASSERT_EQ(frames[i].height, 600);
        EXPECT_TRUE(frames[i].rgba == expected[i].rgba);
    }
}

struct CopyCase {
    int size;
    long long minLines; // for the run through the copy
    const char* why;
};

TEST(WallCache, FramesAreTheSameAsDrawnDirectly)
{
    const CopyCase cases[] = {
        { 10, alwaysCopy, "a small maze forced through the copy" },
        { 300, WallCache::defaultMinLines, "a maze above the crossover" },
    };
    for (const CopyCase& test : cases) {
        SCOPED_TRACE(test.why);
        expectSameFrames(runSteps(test.size, test.minLines), runSteps(test.size, neverCopy));
    }
}

// The player over a wall is a scene where the walls' depth matters: without
// it, the token would show where the wall hides it. So the match above holds
// the restored depth to the walls' own.
TEST(WallCache, TheWallsDepthHidesPartOfATokenOverAWall)
{
    GlStateGuard guard;
    startViewer(10, neverCopy);
    playerOverTheTopWall();
    const Frame withDepth = displayAndCapture();
    glDisable(GL_DEPTH_TEST);
    const Frame withoutDepth = displayAndCapture();
    stopViewer();
    EXPECT_FALSE(withDepth.rgba == withoutDepth.rgba);
}

// The west side of cell (0, 0) turns from wall to open or back, which the
// copy goes on showing as it was until the grid says it changed.
void toggleTheTopLeftWestWall()
{
    maze.cells[0][0].west ^= 1U;
}

// The frame after the edit, drawn directly.
Frame editedFrame(int size)
{
    startViewer(size, neverCopy);
    const Frame unedited = displayAndCapture();
    toggleTheTopLeftWestWall();
    Frame edited = displayAndCapture();
    stopViewer();
    EXPECT_FALSE(edited.rgba == unedited.rgba) << "the edit should show";
    return edited;
}

struct EditCase {
    int size;
    long long minLines;
    bool oldGl; // glGetString(GL_VERSION) says 2.1
    bool copies; // the walls come from the copy after the first frame
    const char* why;
};

// A copy goes on showing the walls as they were until the grid says it
// changed, so an edit that does not say so tells which path a frame took.
TEST(WallCache, TheCopyIsUsedAboveTheCrossoverAndRenewedWhenTheGridChanges)
{
    const EditCase cases[] = {
        { 10, alwaysCopy, false, true, "a small maze forced through the copy" },
        { 300, WallCache::defaultMinLines, false, true, "a maze above the crossover" },
        { 10, WallCache::defaultMinLines, false, false, "a maze below the crossover" },
        // A GL older than 3.0 has neither the depth textures nor the shaders
        // the copy needs.
        { 10, alwaysCopy, true, false, "a GL without the copy" },
    };
    for (const EditCase& test : cases) {
        SCOPED_TRACE(test.why);
        GlStateGuard guard;
        const Frame edited = editedFrame(test.size);
        pretendOldGl = test.oldGl;
        startViewer(test.size, test.minLines);
        const Frame before = displayAndCapture();
        toggleTheTopLeftWestWall();
        const Frame after = displayAndCapture();
        if (test.copies) {
            EXPECT_TRUE(after.rgba == before.rgba) << "the edit shows before the grid says it changed";
            ++maze.gridChanges;
            EXPECT_TRUE(displayAndCapture().rgba == edited.rgba);
        } else {
            EXPECT_TRUE(after.rgba == edited.rgba);
        }
        stopViewer();
        pretendOldGl = false;
    }
}

// The state the cache borrows, as glGet reports it.
struct BorrowedState {
    GLint program = 0;
    GLint activeTexture = 0;
    GLint texture0 = 0; // the 2D texture on unit 0
    GLint texture1 = 0; // and on unit 1
    GLint depthFunction = 0;
    GLint packBuffer = 0;
    GLint unpackBuffer = 0;
    GLint readBuffer = 0;
    GLint packAlignment = 0;
    GLint packRowLength = 0;
    GLint unpackRowLength = 0;
    GLint unpackSkipRows = 0;
};

GLint integer(GLenum name)
{
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

// Reads the active unit back last, after looking at units 0 and 1.
BorrowedState readBorrowedState(const GlEntryPoints& gl)
{
    BorrowedState state;
    state.activeTexture = integer(GL_ACTIVE_TEXTURE);
    gl.activeTexture(GL_TEXTURE0);
    state.texture0 = integer(GL_TEXTURE_BINDING_2D);
    gl.activeTexture(GL_TEXTURE1);
    state.texture1 = integer(GL_TEXTURE_BINDING_2D);
    gl.activeTexture(static_cast<GLenum>(state.activeTexture));
    state.program = integer(GL_CURRENT_PROGRAM);
    state.depthFunction = integer(GL_DEPTH_FUNC);
    state.packBuffer = integer(GL_PIXEL_PACK_BUFFER_BINDING);
    state.unpackBuffer = integer(GL_PIXEL_UNPACK_BUFFER_BINDING);
    state.readBuffer = integer(GL_READ_BUFFER);
    state.packAlignment = integer(GL_PACK_ALIGNMENT);
    state.packRowLength = integer(GL_PACK_ROW_LENGTH);
    state.unpackRowLength = integer(GL_UNPACK_ROW_LENGTH);
    state.unpackSkipRows = integer(GL_UNPACK_SKIP_ROWS);
    return state;
}

// GL objects of the test's own to leave bound where the cache works: a
// program that draws, two textures, two buffers.
struct ForeignObjects {
    GLuint program = 0;
    std::array<GLuint, 2> textures {};
    std::array<GLuint, 2> buffers {};
};

GLuint shader(const GlEntryPoints& gl, GLenum kind, const char* source)
{
    const GLuint made = gl.createShader(kind);
    gl.shaderSource(made, 1, &source, nullptr);
    gl.compileShader(made);
    return made;
}

ForeignObjects makeForeignObjects(const GlEntryPoints& gl)
{
    ForeignObjects objects;
    const GLuint vertex = shader(gl, GL_VERTEX_SHADER, "#version 130\nvoid main() { gl_Position = gl_Vertex; }\n");
    const GLuint fragment = shader(gl, GL_FRAGMENT_SHADER, "#version 130\nvoid main() { gl_FragColor = vec4(0.5); }\n");
    objects.program = gl.createProgram();
    gl.attachShader(objects.program, vertex);
    gl.attachShader(objects.program, fragment);
    gl.linkProgram(objects.program);
    gl.deleteShader(vertex);
    gl.deleteShader(fragment);
    glGenTextures(2, objects.textures.data());
    gl.genBuffers(2, objects.buffers.data());
    for (const GLuint buffer : objects.buffers) {
        gl.bindBuffer(GL_PIXEL_PACK_BUFFER, buffer);
        gl.bufferData(GL_PIXEL_PACK_BUFFER, 64, nullptr, GL_STREAM_COPY);
    }
    gl.bindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    return objects;
}

void deleteForeignObjects(const GlEntryPoints& gl, ForeignObjects& objects)
{
    gl.deleteProgram(objects.program);
    glDeleteTextures(2, objects.textures.data());
    gl.deleteBuffers(2, objects.buffers.data());
}

// Values the viewer never uses for any of it: a pixel buffer bound for
// packing would take what the copy reads, a row length would scatter it, a
// front read buffer would copy the wrong picture. `program` is 0 or the
// test's own.
void setForeignState(const GlEntryPoints& gl, const ForeignObjects& objects, GLuint program)
{
    gl.useProgram(program);
    gl.activeTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, objects.textures[0]);
    gl.activeTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, objects.textures[1]);
    gl.activeTexture(GL_TEXTURE2);
    glDepthFunc(GL_LEQUAL);
    gl.bindBuffer(GL_PIXEL_PACK_BUFFER, objects.buffers[0]);
    gl.bindBuffer(GL_PIXEL_UNPACK_BUFFER, objects.buffers[1]);
    glReadBuffer(GL_FRONT);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, 7);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 9);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 3);
}

// GL's defaults for everything setForeignState set.
void setPlainState(const GlEntryPoints& gl)
{
    gl.useProgram(0);
    const GLenum units[] = { GL_TEXTURE1, GL_TEXTURE0 };
    for (const GLenum unit : units) {
        gl.activeTexture(unit);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    glDepthFunc(GL_LESS);
    gl.bindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    gl.bindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
}

void expectSameState(const BorrowedState& seen, const BorrowedState& expected)
{
    EXPECT_EQ(seen.program, expected.program);
    EXPECT_EQ(seen.activeTexture, expected.activeTexture);
    EXPECT_EQ(seen.texture0, expected.texture0);
    EXPECT_EQ(seen.texture1, expected.texture1);
    EXPECT_EQ(seen.depthFunction, expected.depthFunction);
    EXPECT_EQ(seen.packBuffer, expected.packBuffer);
    EXPECT_EQ(seen.unpackBuffer, expected.unpackBuffer);
    EXPECT_EQ(seen.readBuffer, expected.readBuffer);
    EXPECT_EQ(seen.packAlignment, expected.packAlignment);
    EXPECT_EQ(seen.packRowLength, expected.packRowLength);
    EXPECT_EQ(seen.unpackRowLength, expected.unpackRowLength);
    EXPECT_EQ(seen.unpackSkipRows, expected.unpackSkipRows);
}

GlEntryPoints entryPoints()
{
    GlEntryPoints gl;
    EXPECT_TRUE(gl.lookUp());
    return gl;
}

TEST(WallCache, GivesBackTheGlStateItBorrows)
{
    const GlEntryPoints gl = entryPoints();
    GlStateGuard guard;
    ForeignObjects objects = makeForeignObjects(gl);
    startViewer(10, alwaysCopy);
    setForeignState(gl, objects, objects.program);
    const BorrowedState before = readBorrowedState(gl);
    ASSERT_NE(before.program, 0);
    ASSERT_EQ(before.activeTexture, GL_TEXTURE2);
    for (const char* frame : { "the frame that fills the copy", "a frame drawn from the copy" }) {
        SCOPED_TRACE(frame);
        wallCache.clearAndDrawWalls();
        ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        expectSameState(readBorrowedState(gl), before);
    }
    setPlainState(gl);
    stopViewer();
    deleteForeignObjects(gl, objects);
}

// The back buffer as the cache left it, read with GL's default state.
std::vector<std::uint8_t> backBuffer(const GlEntryPoints& gl)
{
    setPlainState(gl);
    std::vector<std::uint8_t> rgba(std::size_t { 600 } * 600U * 4U);
    glReadPixels(0, 0, 600, 600, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

// Drawing the walls is left to the fixed-function state (no program), but
// the read buffer, the pixel buffers and the pixel store are the test's:
// the copy must set what it needs of them itself. An edit the grid does not
// report shows only where the walls are drawn, so the frame after it tells
// that the copy was used and holds the walls as they were drawn.
TEST(WallCache, TheCopyHoldsTheWallsWhateverThePixelStateSays)
{
    const GlEntryPoints gl = entryPoints();
    GlStateGuard guard;
    ForeignObjects objects = makeForeignObjects(gl);
    startViewer(10, neverCopy);
    wallCache.clearAndDrawWalls();
    const std::vector<std::uint8_t> drawn = backBuffer(gl);
    stopViewer();

    startViewer(10, alwaysCopy);
    setForeignState(gl, objects, 0);
    wallCache.clearAndDrawWalls();
    toggleTheTopLeftWestWall();
    glClearColor(0.0F, 0.0F, 1.0F, 1.0F); // what the copy must cover
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(0.0F, 0.0F, 0.0F, 0.0F);
    setForeignState(gl, objects, 0);
    wallCache.clearAndDrawWalls();
    EXPECT_TRUE(backBuffer(gl) == drawn);
    stopViewer();
    deleteForeignObjects(gl, objects);
}

} // namespace
