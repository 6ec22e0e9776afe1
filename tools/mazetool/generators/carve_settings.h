// What a carver may be told besides the grid and the random source: the
// settings of gen's options that shape one algorithm's mazes. A carver that
// needs none ignores them.
#pragma once

#include <vector>

// How growing-tree chooses, among the cells that may still grow, the one
// it carves from next.
enum class PickRule { newest, random, oldest, mixed };

// A row of the pick table, as --pick names it.
struct GrowingTreePick {
    const char* name = "";
    const char* description = ""; // one line, for --help and the manual
    PickRule rule = PickRule::newest;
};

// Every pick, the default (growing-tree's without --pick) first.
const std::vector<const GrowingTreePick*>& growingTreePicks();

struct CarveSettings {
    const GrowingTreePick* pick = growingTreePicks().front();
};
