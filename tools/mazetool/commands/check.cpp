// mazetool check: everything about a maze file that makes the viewer show
// or obey it differently from what its author meant, one line each.
#include "maze/cell_names.h"
#include "maze/grid.h"
#include "tools/mazetool/analysis/file_places.h"
#include "tools/mazetool/analysis/path_finder.h"
#include "tools/mazetool/analysis/survey.h"
#include "tools/mazetool/commands/commands.h"
#include "tools/mazetool/commands/loading.h"
#include "tools/mazetool/commands/messages.h"
#include "tools/mazetool/formats/text_problem.h"

#include <algorithm>
#include <iostream>

namespace {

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
        return text + " draws it as a wall and blocks moves " + back + ", but " + first
            + " lets moves " + away + " through";
    return text + " draws it open and lets moves " + back + " through, but " + first
        + " blocks moves " + away;
}

std::string count(std::uint64_t n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

bool reported(const std::vector<LoadProblem>& problems, LoadProblem::Kind kind)
{
    return std::any_of(
        problems.begin(), problems.end(), [kind](const LoadProblem& p) { return p.kind == kind; });
}

class Report {
public:
    // The loader's messages, shown already, count as warnings too.
    Report(const std::string& path, std::size_t loaderMessages)
        : path_(path)
        , warnings_(loaderMessages)
    {
    }
    void warn(const FilePlace& place, const std::string& message)
    {
        printLine(std::cout, describe(TextProblem {place.line, place.column, message}, path_));
        ++warnings_;
    }
    void note(const std::string& message) { printLine(std::cout, path_ + ": note: " + message); }
    std::size_t warnings() const { return warnings_; }

private:
    std::string path_;
    std::size_t warnings_ = 0;
};

int runCheck(const ParsedArguments& args, Stage stage)
{
    if (stage == Stage::readOnly)
        return statusGood;
    const std::string& path = args.operands[0];

    Maze maze;
    const std::vector<LoadProblem> problems = loadAndReport(maze, path, Channel::report);
    if (maze.rows == 0)
        return statusFailure;
    const Grid grid(maze);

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
        found = survey(maze, &reach);
    } else {
        found = survey(maze);
    }
    const bool goalLost = startInside && goalInside && way.empty();

    // The places in the file of what is reported, found in one more pass
    // over it when there is something to place. A disagreement is placed at
    // the cell that holds the wall copy.
    auto wallCell = [&grid](const Disagreement& fault) {
        CellIndex other = 0;
        grid.neighbour(fault.cell, fault.side, other);
        return fault.drawnAsWall ? other : fault.cell;
    };
    std::vector<CellIndex> wanted;
    for (const Disagreement& fault : found.disagreements)
        wanted.push_back(wallCell(fault));
    for (const BorderGap& gap : found.borderGaps)
        wanted.push_back(gap.cell);
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    FilePlaces places;
    if (!wanted.empty() || startUntold || goalUntold || goalLost)
        places = locateItems(path.c_str(), grid.size(), wanted);
    auto placeOf = [&](CellIndex cell) {
        const auto at = std::lower_bound(wanted.begin(), wanted.end(), cell) - wanted.begin();
        return places.cells[static_cast<std::size_t>(at)];
    };

    Report report(path, problems.size());
    for (const Disagreement& fault : found.disagreements)
        report.warn(placeOf(wallCell(fault)), disagreementText(grid, fault));
    for (const BorderGap& gap : found.borderGaps)
        report.warn(placeOf(gap.cell),
            std::string(sideName(gap.side)) + " side of " + cellName(grid, gap.cell)
                + " is open on the outer border");
    if (startUntold)
        report.warn(places.startRow,
            outsideGridText("start", maze.startRow, maze.startCol, maze.rows, maze.cols));
    if (goalUntold)
        report.warn(places.goalRow,
            outsideGridText("goal", maze.goalRow, maze.goalCol, maze.rows, maze.cols));
    const std::string ends = "goal " + cellName(maze.goalRow, maze.goalCol) + " from start "
        + cellName(maze.startRow, maze.startCol);
    if (goalLost)
        report.warn(places.goalRow, "cannot reach " + ends);
    else if (!way.empty())
        report.note("reaches " + ends + " in " + count(way.size() - 1, "step", "steps"));
    if (found.loops == 0 && unreachable == 0)
        report.note(
            "perfect maze: every cell reachable from the start, one path between any two cells");
    else
        report.note("not a perfect maze: " + count(found.loops, "loop", "loops") + ", "
            + count(unreachable, "cell", "cells") + " unreachable from the start");
    return report.warnings() > 0 ? statusWarning : statusGood;
}

} // namespace

const Subcommand& checkCommand()
{
    static const Subcommand command = {
        {"check",
            "Tells every fault that makes the viewer show or obey a maze file otherwise than "
            "its author meant, one line each.",
            {{"FILE", "the maze file to check", false, true}}, {}},
        runCheck};
    return command;
}
