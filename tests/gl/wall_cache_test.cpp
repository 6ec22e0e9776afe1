// The wall cache changes how display puts the walls on the screen, never
// what it shows: the same scene is run through the copy and drawn directly
// every frame, and the back buffers at each swap must be equal byte for
// byte, through the first frame, a token over a wall, spinning tokens and a
// reshape there and back. The copy is taken above the crossover only, and
// never on a GL too old for it, and a grid change shows on the next frame.
#include "app/app.h"
#include "app/wall_cache.h"
#include "gl/gl_hooks.h"
#include "gl/gl_test_support.h"

#include <gtest/gtest.h>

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

} // namespace
