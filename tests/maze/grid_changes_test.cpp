// Every way of replacing the grid tells its watchers: a kept copy of the
// drawn walls compares gridChanges to know it is stale.
#include "maze/maze.h"
#include "support/maze_file.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Change {
    const char* what;
    std::function<void(Maze&)> change;
};

TEST(GridChanges, EveryLoadAndResizeCountsAsAChange)
{
    const Change changes[] = {
        { "setSize to a new size", [](Maze& m) { m.setSize(3, 4); } },
        { "setSize to the same size", [](Maze& m) { m.setSize(2, 2); } },
        { "setSize refused", [](Maze& m) { m.setSize(0, 5); } },
        { "load of a maze", [](Maze& m) { loadText(m, "1 2\n0010 1000\n1 1 1 2\n"); } },
        { "load of the same size", [](Maze& m) { loadText(m, "2 2\n0000 0000 0000 0000\n1 1 2 2\n"); } },
        { "load that cannot open", [](Maze& m) { m.load("/nonexistent/maze-file"); } },
    };
    for (const Change& test : changes) {
        SCOPED_TRACE(test.what);
        Maze m;
        ASSERT_TRUE(m.setSize(2, 2));
        const unsigned long long before = m.gridChanges;
        test.change(m);
        EXPECT_NE(m.gridChanges, before);
    }
}

} // namespace
