// The rules micromouse contest mazes are built to, as rows of the check
// table, run with `check --rules contest`. Each finding is named after its
// line with its rule in brackets; two of the rules are the faults check
// always tells (copies that disagree: [consistent]; an open border:
// [enclosed]). The rules below read a side as the contest does (see
// openForContest): open only where both copies are, the border closed.
// They hold for grids of 2 x 2 cells or more.
#include "maze/messages.h"
#include "tools/mazetool/analysis/checks.h"
#include "tools/mazetool/support/contest_room.h"

#include <vector>

const RuleSet contestRules = { "contest",
    "the micromouse contest's: enclosed, consistent, start in a corner, one centre room with one entrance, no lone "
    "post, every cell reachable, no wall follower reaching the centre" };

const std::vector<const RuleSet*>& ruleSets()
{
    static const std::vector<const RuleSet*> rows = { &contestRules };
    return rows;
}

namespace {

bool contestSized(const CheckContext& context)
{
    return context.maze.rows >= 2 && context.maze.cols >= 2;
}

FindingPlace sidePlace(CellIndex cell, Side side)
{
    return { FindingPlace::Kind::side, { cell, side } };
}

bool open(const CheckContext& context, CellIndex cell, Side side)
{
    return openForContest(context.maze, context.grid, cell, side);
}

std::string sideText(const Grid& grid, CellIndex cell, Side side)
{
    return std::string("the ") + sideName(side) + " side of " + cellName(grid, cell);
}

void findSmallGrid(const CheckContext& context, Findings& findings)
{
    if (!contestSized(context))
        findings.add({},
            "the contest rules are for grids of 2 x 2 cells or more, not "
                + sizeName(context.maze.rows, context.maze.cols),
            false);
}

// The start is a corner cell with walls on exactly three sides.
void findStartCorner(const CheckContext& context, Findings& findings)
{
    const Maze& maze = context.maze;
    if (!contestSized(context) || !context.startInside)
        return;
    const int row = maze.startRow - 1;
    const int col = maze.startCol - 1;
    const std::string start = "start cell " + cellName(maze.startRow, maze.startCol);
    if ((row != 0 && row != maze.rows - 1) || (col != 0 && col != maze.cols - 1)) {
        findings.add({ FindingPlace::Kind::start, {} }, start + " is no corner cell");
        return;
    }
    const CellIndex cell = context.grid.index(row, col);
    int walls = 0;
    for (Side side : allSides)
        walls += open(context, cell, side) ? 0 : 1;
    if (walls != 3)
        findings.add({ FindingPlace::Kind::start, {} },
            start + " is walled on " + std::to_string(walls) + (walls == 1 ? " side" : " sides") + ", not 3");
}

// No wall inside the centre room.
void findWallInRoom(const CheckContext& context, Findings& findings)
{
    if (!contestSized(context))
        return;
    const Grid& grid = context.grid;
    const Room room = centreRoom(grid.rows, grid.cols);
    for (int r = room.row; r < room.row + room.rows; ++r) {
        for (int c = room.col; c < room.col + room.cols; ++c) {
            const CellIndex cell = grid.index(r, c);
            for (Side side : { east, south }) {
                const bool inside = side == east ? room.contains(r, c + 1) : room.contains(r + 1, c);
                if (inside && !open(context, cell, side))
                    findings.add(sidePlace(cell, side), "a wall inside the centre room: " + sideText(grid, cell, side));
            }
        }
    }
}

// Exactly one open side on the centre room's boundary.
void findRoomEntrances(const CheckContext& context, Findings& findings)
{
    if (!contestSized(context))
        return;
    const Grid& grid = context.grid;
    const Room room = centreRoom(grid.rows, grid.cols);
    std::vector<CellSide> entrances;
    for (int r = room.row; r < room.row + room.rows; ++r) {
        for (int c = room.col; c < room.col + room.cols; ++c) {
            const CellIndex cell = grid.index(r, c);
            const int across[4][2] = { { r - 1, c }, { r, c + 1 }, { r + 1, c }, { r, c - 1 } };
            for (Side side : allSides) {
                if (!room.contains(across[side][0], across[side][1]) && open(context, cell, side))
                    entrances.push_back({ cell, side });
            }
        }
    }
    const std::string name = "the centre room " + cellName(room.row + 1, room.col + 1)
        + (room.rows * room.cols > 1 ? " to " + cellName(room.row + room.rows, room.col + room.cols) : "");
    if (entrances.empty()) {
        findings.add({}, name + " has no entrance");
        return;
    }
    if (entrances.size() == 1)
        return;
    for (const CellSide& entrance : entrances)
        findings.add(sidePlace(entrance.cell, entrance.side),
            name + " has " + std::to_string(entrances.size()) + " entrances; one is "
                + sideText(grid, entrance.cell, entrance.side));
}

// Every inner post but the room's middle one touches a wall. (The border's
// posts touch the border, which the rules read as closed.)
void findLonePosts(const CheckContext& context, Findings& findings)
{
    if (!contestSized(context))
        return;
    const Grid& grid = context.grid;
    const Room room = centreRoom(grid.rows, grid.cols);
    for (int i = 1; i < grid.rows; ++i) {
        for (int j = 1; j < grid.cols; ++j) {
            if (room.hasMiddlePost() && i == room.row + 1 && j == room.col + 1)
                continue;
            // The four sides that meet at the post, from the cells north-west
            // and north-east of it and south-west of it.
            const CellIndex northWest = grid.index(i - 1, j - 1);
            const bool lone = open(context, northWest, east) && open(context, northWest, south)
                && open(context, grid.index(i - 1, j), south) && open(context, grid.index(i, j - 1), east);
            if (lone)
                findings.add(sidePlace(northWest, east),
                    "the post south-east of " + cellName(grid, northWest) + " touches no wall");
        }
    }
}

// Every cell can be reached from the start.
void findUnreachable(const CheckContext& context, Findings& findings)
{
    if (!contestSized(context) || !context.startInside)
        return;
    const Grid& grid = context.grid;
    std::vector<unsigned char> reached(grid.size(), 0);
    std::vector<CellIndex> queue;
    const CellIndex start = grid.index(context.maze.startRow - 1, context.maze.startCol - 1);
    reached[start] = 1;
    queue.push_back(start);
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const CellIndex cell = queue[next];
        for (Side side : allSides) {
            CellIndex other = 0;
            if (open(context, cell, side) && grid.neighbour(cell, side, other) && reached[other] == 0) {
                reached[other] = 1;
                queue.push_back(other);
            }
        }
    }
    for (CellIndex cell = 0; cell < grid.size(); ++cell) {
        if (reached[cell] == 0)
            findings.add(sidePlace(cell, north), cellName(grid, cell) + " cannot be reached from the start");
    }
}

Side turned(Side heading, int quarters)
{
    return static_cast<Side>((heading + quarters) % 4);
}

// Steps until a mouse that keeps one hand on the wall enters the centre
// room, or 0 when it is back in the start cell, about to leave it as it
// first did (its walk would go round again), first. It leaves the start by
// its first open side in the order north, east, south, west, and at each
// cell turns to its hand's side if it can, else goes straight, else turns
// the other way, else back.
std::uint64_t stepsOfWallFollower(const CheckContext& context, const Room& room, bool leftHand)
{
    const Grid& grid = context.grid;
    const CellIndex start = grid.index(context.maze.startRow - 1, context.maze.startCol - 1);
    if (room.contains(grid.rowOf(start), grid.colOf(start)))
        return 0;
    Side first = north;
    bool any = false;
    for (Side side : allSides) {
        if (!any && open(context, start, side)) {
            first = side;
            any = true;
        }
    }
    if (!any)
        return 0;
    const int hand = leftHand ? 3 : 1;
    const int order[4] = { hand, 0, 4 - hand, 2 };
    CellIndex cell = start;
    Side heading = first;
    // A walk that keeps to a hand visits each (cell, heading) once a round.
    const std::uint64_t most = 4 * static_cast<std::uint64_t>(grid.size()) + 4;
    for (std::uint64_t steps = 1; steps <= most; ++steps) {
        grid.neighbour(cell, heading, cell);
        if (room.contains(grid.rowOf(cell), grid.colOf(cell)))
            return steps;
        for (int quarters : order) {
            if (open(context, cell, turned(heading, quarters))) {
                heading = turned(heading, quarters);
                break;
            }
        }
        if (cell == start && heading == first)
            return 0;
    }
    return 0;
}

void findWallFollowers(const CheckContext& context, Findings& findings)
{
    if (!contestSized(context) || !context.startInside)
        return;
    const Room room = centreRoom(context.grid.rows, context.grid.cols);
    for (bool leftHand : { true, false }) {
        const std::uint64_t steps = stepsOfWallFollower(context, room, leftHand);
        if (steps > 0)
            findings.add({},
                std::string("a mouse that keeps its ") + (leftHand ? "left" : "right")
                    + " hand on the wall reaches the centre room in " + std::to_string(steps)
                    + (steps == 1 ? " step" : " steps"));
    }
}

const Check smallGrid = { "contest-size", "", "", findSmallGrid, nullptr, &contestRules };
const Check startCorner = { "start-corner", "", "", findStartCorner, "start-corner", &contestRules };
const Check wallInRoom = { "centre-room", "wall inside the centre room", "walls inside the centre room", findWallInRoom,
    "centre-room", &contestRules };
const Check roomEntrances = { "centre-entrance", "entrance to the centre room", "entrances to the centre room",
    findRoomEntrances, "centre-entrance", &contestRules };
const Check lonePosts = { "posts-attached", "post touches no wall", "posts touch no wall", findLonePosts,
    "posts-attached", &contestRules };
const Check unreachable = { "all-reachable", "cell cannot be reached from the start",
    "cells cannot be reached from the start", findUnreachable, "all-reachable", &contestRules };
const Check wallFollowers = { "wall-follower", "", "", findWallFollowers, "wall-follower", &contestRules };

} // namespace

const std::vector<const Check*>& contestChecks()
{
    static const std::vector<const Check*> rows
        = { &smallGrid, &startCorner, &wallInRoom, &roomEntrances, &lonePosts, &unreachable, &wallFollowers };
    return rows;
}
