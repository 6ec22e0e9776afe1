// mazetool check: everything about a maze that makes the viewer show or obey
// it differently from what its author meant, one line each, with its place
// in the input. The report is bounded whatever the input: at most
// listedPerKind disagreements and listedPerKind runs of open border sides,
// each kind followed by one line that counts the rest.
#include "maze/grid.h"
#include "maze/messages.h"
#include "tools/mazetool/analysis/file_places.h"
#include "tools/mazetool/analysis/path_finder.h"
#include "tools/mazetool/analysis/survey.h"
#include "tools/mazetool/commands/commands.h"
#include "tools/mazetool/commands/loading.h"
#include "tools/mazetool/commands/messages.h"
#include "tools/mazetool/formats/binary_map.h"
#include "tools/mazetool/formats/posts_reader.h"
#include "tools/mazetool/formats/text_problem.h"

#include <algorithm>
#include <iostream>
#include <utility>

namespace {

constexpr std::size_t listedPerKind = 200;

std::string disagreementText(const Grid& grid, const Disagreement& fault)
{
    CellIndex other = 0;
    grid.neighbour(fault.cell, fault.side, other);
    const std::string first = cellName(grid, fault.cell);
    const std::string second = cellName(grid, other);
    const char* away = sideName(fault.side);
    const char* back = sideName(opposite(fault.side));
    std::string text = "shared side of " + first + " and " + second + " disagrees: " + second;
    if (fault.drawnAsWall)
        return text + " draws it as a wall and blocks moves " + back + ", but " + first + " lets moves " + away
            + " through";
    return text + " draws it open and lets moves " + back + " through, but " + first + " blocks moves " + away;
}

// The cell that holds the wall copy of a disagreeing side: where it is told.
CellIndex wallCell(const Grid& grid, const Disagreement& fault)
{
    CellIndex other = 0;
    grid.neighbour(fault.cell, fault.side, other);
    return fault.drawnAsWall ? other : fault.cell;
}

std::string count(std::uint64_t n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

bool reported(const std::vector<LoadProblem>& problems, LoadProblem::Kind kind)
{
    return std::any_of(problems.begin(), problems.end(), [kind](const LoadProblem& p) { return p.kind == kind; });
}

// Open sides next to each other on one side of the border, from..to counted
// from 1 along it (columns for north and south, rows for east and west).
struct BorderRun {
    Side side = north;
    CellIndex first = 0;
    int from = 0;
    int to = 0;
};

std::vector<BorderRun> borderRuns(const Grid& grid, const std::vector<BorderGap>& gaps)
{
    std::vector<BorderRun> runs;
    BorderRun open[4];
    bool isOpen[4] = { false, false, false, false };
    for (const BorderGap& gap : gaps) {
        const int along = (gap.side == north || gap.side == south ? grid.colOf(gap.cell) : grid.rowOf(gap.cell)) + 1;
        BorderRun& run = open[gap.side];
        if (isOpen[gap.side] && along == run.to + 1) {
            run.to = along;
            continue;
        }
        if (isOpen[gap.side])
            runs.push_back(run);
        run = { gap.side, gap.cell, along, along };
        isOpen[gap.side] = true;
    }
    for (Side side : allSides) {
        if (isOpen[side])
            runs.push_back(open[side]);
    }
    std::sort(runs.begin(), runs.end(), [](const BorderRun& a, const BorderRun& b) {
        return a.first != b.first ? a.first < b.first : a.side < b.side;
    });
    return runs;
}

std::string borderRunText(const Grid& grid, const BorderRun& run)
{
    if (run.from == run.to)
        return std::string(sideName(run.side)) + " side of " + cellName(grid, run.first)
            + " is open on the outer border";
    const char* along = run.side == north || run.side == south ? "column" : "row";
    return std::string(sideName(run.side)) + " border open from " + along + " " + std::to_string(run.from) + " to "
        + std::to_string(run.to);
}

// Where the report's faults stand in the input, in the terms of its form.
class Places {
public:
    Places(const MazeSource& source, const Grid& grid)
        : source_(source)
        , grid_(grid)
    {
    }

    // A maze file's places come from a second look at its bytes, at the
    // cells asked for (in ascending order) and the coordinates. When that
    // look does not see the bytes the maze was read from, no place is told
    // rather than one that may point elsewhere.
    void find(std::vector<CellIndex> wanted)
    {
        if (source_.form != MazeForm::mazeFile)
            return;
        std::sort(wanted.begin(), wanted.end());
        wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
        wanted_ = std::move(wanted);
        InputReplay::Reader bytes(source_.bytes);
        file_ = locateItems(bytes, grid_.size(), wanted_);
        if (!bytes.sameBytes()) {
            wanted_.clear();
            file_ = FilePlaces();
            lost_ = true;
        }
    }

    // Whether the second look found other bytes, so no place is told.
    bool lost() const { return lost_; }

    FilePlace ofSide(CellIndex cell, Side side) const
    {
        const int row = grid_.rowOf(cell);
        const int col = grid_.colOf(cell);
        switch (source_.form) {
        case MazeForm::posts: {
            const TextProblem at = postsPlaceOf(source_.cellWidth, row, col, side);
            return { at.line, at.column };
        }
        case MazeForm::binaryMap:
            return { 0, 0, static_cast<std::int64_t>(mapByteOf(grid_.rows, row, col)) };
        default: {
            const auto at = std::lower_bound(wanted_.begin(), wanted_.end(), cell);
            return at == wanted_.end() || *at != cell ? FilePlace {}
                                                      : file_.cells[static_cast<std::size_t>(at - wanted_.begin())];
        }
        }
    }

    FilePlace ofStart() const { return file_.startRow; }

    FilePlace ofGoal() const
    {
        if (source_.form == MazeForm::posts && source_.goalMarked)
            return { source_.goalLine, source_.goalColumn };
        return file_.goalRow;
    }

private:
    const MazeSource& source_;
    const Grid& grid_;
    std::vector<CellIndex> wanted_;
    FilePlaces file_;
    bool lost_ = false;
};

// The report on stdout; a write that fails there is told where the
// command ends.
class Report {
public:
    // The reader's warnings, shown already, count as warnings too.
    Report(std::string name, std::size_t earlier)
        : name_(std::move(name))
        , warnings_(earlier)
    {
    }
    void warn(const FilePlace& place, const std::string& message)
    {
        printLine(std::cout, describe(TextProblem { place.line, place.column, message, place.byte }, name_));
        ++warnings_;
    }
    void note(const std::string& message) { printLine(std::cout, name_ + ": note: " + message); }
    std::size_t warnings() const { return warnings_; }

private:
    std::string name_;
    std::size_t warnings_ = 0;
};

int runCheck(const ParsedArguments& args, Stage stage)
{
    if (stage == Stage::readOnly)
        return statusGood;
    ReadRequest request;
    request.keepBytes = true;
    Maze maze;
    MazeSource source;
    if (!loadForCommand(args.operands[0], request, maze, source, Channel::report))
        return statusFailure;
    const Grid grid(maze);
    const std::vector<LoadProblem>& problems = source.loadProblems;

    const bool startInside = inGrid(maze, maze.startRow, maze.startCol);
    const bool goalInside = inGrid(maze, maze.goalRow, maze.goalCol);
    const bool startUntold = !startInside && !reported(problems, LoadProblem::Kind::startOutside);
    const bool goalUntold = !goalInside && !reported(problems, LoadProblem::Kind::goalOutside);
    CellIndex unreachable = grid.size();
    std::vector<CellIndex> way;
    Survey found;
    if (startInside) {
        const Reach reach(maze, grid.index(maze.startRow - 1, maze.startCol - 1));
        unreachable = grid.size() - reach.reachedCount();
        if (goalInside)
            way = reach.pathTo(grid.index(maze.goalRow - 1, maze.goalCol - 1));
        found = survey(maze, &reach, listedPerKind);
    } else {
        found = survey(maze, nullptr, listedPerKind);
    }
    const bool goalLost = startInside && goalInside && way.empty();
    const std::vector<BorderRun> runs = borderRuns(grid, found.borderGaps);

    const std::size_t runsListed = std::min(runs.size(), listedPerKind);
    Places places(source, grid);
    std::vector<CellIndex> wanted;
    for (const Disagreement& fault : found.disagreements)
        wanted.push_back(wallCell(grid, fault));
    for (std::size_t i = 0; i < runsListed; ++i)
        wanted.push_back(runs[i].first);
    if (!wanted.empty() || startUntold || goalUntold || goalLost)
        places.find(std::move(wanted));
    source.bytes.clear();

    std::size_t readerWarnings = 0;
    for (const ReaderMessage& message : source.messages)
        readerWarnings += message.warning ? 1 : 0;
    Report report(source.name, readerWarnings);
    if (places.lost())
        report.note("a second read of the file did not give the bytes of the first, so the faults are told"
                    " without their places");
    for (const Disagreement& fault : found.disagreements) {
        const CellIndex holder = wallCell(grid, fault);
        const Side side = holder == fault.cell ? fault.side : opposite(fault.side);
        report.warn(places.ofSide(holder, side), disagreementText(grid, fault));
    }
    if (found.disagreementCount > found.disagreements.size())
        report.warn({},
            "and " + std::to_string(found.disagreementCount - found.disagreements.size())
                + " more shared sides disagree");
    for (std::size_t i = 0; i < runsListed; ++i)
        report.warn(places.ofSide(runs[i].first, runs[i].side), borderRunText(grid, runs[i]));
    if (runs.size() > runsListed)
        report.warn(
            {}, "and " + std::to_string(runs.size() - runsListed) + " more runs of open sides on the outer border");
    if (startUntold)
        report.warn(places.ofStart(), outsideGridText("start", maze.startRow, maze.startCol, maze.rows, maze.cols));
    if (goalUntold)
        report.warn(places.ofGoal(), outsideGridText("goal", maze.goalRow, maze.goalCol, maze.rows, maze.cols));
    const std::string ends
        = "goal " + cellName(maze.goalRow, maze.goalCol) + " from start " + cellName(maze.startRow, maze.startCol);
    if (goalLost)
        report.warn(places.ofGoal(), "cannot reach " + ends);
    else if (!way.empty())
        report.note("reaches " + ends + " in " + count(way.size() - 1, "step", "steps"));
    if (found.loops == 0 && unreachable == 0)
        report.note("perfect maze: every cell reachable from the start, one path between any two cells");
    else
        report.note("not a perfect maze: " + count(found.loops, "loop", "loops") + ", "
            + count(unreachable, "cell", "cells") + " unreachable from the start");
    return report.warnings() > 0 ? statusWarning : statusGood;
}

} // namespace

const Subcommand& checkCommand()
{
    static const Subcommand command = {
        { "check",
            "Tells every fault that makes the viewer show or obey a maze otherwise than its "
            "author meant, one line each, at most 200 lines of each kind.",
            { { "FILE", "the maze: a maze file, a drawing or a binary map; - for standard input", false, true } }, {} },
        runCheck
    };
    return command;
}
