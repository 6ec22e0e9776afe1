// The wall cache changes how display puts the walls on the screen, never
// what it shows: the same scene is run through the copy and drawn directly
// every frame, and the back buffers at each swap must be equal byte for
// byte, through the first frame, a token over a wall, spinning tokens and a
// reshape there and back.
#include "app/app.h"
#include "app/wall_cache.h"
#include "gl/gl_test_support.h"
#include "gl/swap_capture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr long long neverCache = LLONG_MAX;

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

struct Step {
    const char* name;
    std::function<void()> action; // run before the frame is drawn
};

// The player's centre on the closed top border, half over the wall.
void playerOverTheTopWall()
{
    shapes.setPosition(Vec3(0.5F, 0.0F, shapes.getPosition(playerIndex).z), playerIndex);
}

const std::vector<Step> steps = {
    { "first frame", [] {} },
    { "second frame", [] {} },
    { "player over a wall", playerOverTheTopWall },
    { "tokens spun", [] {
         for (int i = 0; i < 25; ++i)
             idle();
     } },
    { "reshaped to 300 x 900", [] { reshape(300, 900); } },
    { "reshaped back to 600 x 600", [] { reshape(600, 600); } },
    { "a frame after that", [] {} },
};

// The frames of `steps`, on a fresh maze of `size` and a fresh cache.
std::vector<Frame> runSteps(int size, long long minLines)
{
    GlStateGuard guard;
    initGlState();
    wallCache.minLines = minLines;
    makeMaze(size);
    reshape(600, 600);
    std::vector<Frame> frames;
    for (const Step& step : steps) {
        step.action();
        frames.push_back(displayAndCapture());
    }
    return frames;
}

void tearDown()
{
    wallCache.minLines = WallCache::defaultMinLines;
    maze.setSize(0, 0);
    shapes.count = 0;
}

struct CacheCase {
    int size;
    long long minLines; // for the run through the cache
    const char* why;
};

const CacheCase cacheCases[] = {
    { 10, 0, "a small maze forced through the cache" },
    { 300, WallCache::defaultMinLines, "a maze above the crossover" },
};

TEST(WallCache, FramesAreTheSameAsDrawnDirectly)
{
    for (const CacheCase& test : cacheCases) {
        SCOPED_TRACE(test.why);
        const std::vector<Frame> direct = runSteps(test.size, neverCache);
        const std::vector<Frame> cached = runSteps(test.size, test.minLines);
        ASSERT_EQ(cached.size(), steps.size());
        for (std::size_t i = 0; i < steps.size(); ++i) {
            SCOPED_TRACE(steps[i].name);
            ASSERT_EQ(cached[i].width, 600);
            ASSERT_EQ(cached[i].height, 600);
            EXPECT_TRUE(cached[i].rgba == direct[i].rgba);
        }
        tearDown();
    }
}

}
