// The maze file, the viewer's own form: read by the viewer's loader, written
// a row of cell words at a time, its places found by reading its bytes again
// with the loader's own item reader.
#include "maze/grid.h"
#include "tools/mazetool/formats/file_places.h"
#include "tools/mazetool/formats/form.h"
#include "tools/mazetool/formats/maze_writer.h"

#include <algorithm>

namespace {

void readMazeFile(FormReading& reading)
{
    // The loader keeps to its own input limit, and says when it met it.
    if (reading.request.keepForPlaces)
        reading.input.keepForReplay(reading.source.replay);
    MazeSource& source = reading.source;
    source.loadProblems = reading.maze.loadFrom(reading.input);
    for (const LoadProblem& problem : source.loadProblems) {
        // A grid that memory could not hold is no fault of the file.
        if (problem.kind == LoadProblem::Kind::outOfMemory) {
            source.failure = describe(problem, source.name);
            source.messages.clear();
            return;
        }
        source.messages.push_back({ describe(problem, source.name), true });
    }
}

void writeMaze(const Maze& maze, const WriteRequest& /*request*/, Output& out, std::vector<std::string>& /*notes*/)
{
    writeMazeFile(maze, out);
}

// A cell's sides all stand at its cell word.
Places locate(const MazeSource& source, const Grid& grid, const std::vector<CellSide>& sides)
{
    const std::vector<CellIndex> wanted = cellsOf(sides);
    InputReplay::Reader bytes(source.replay);
    const FilePlaces found = locateItems(bytes, grid.size(), wanted);
    Places places;
    if (!bytes.sameBytes()) {
        places.sides.resize(sides.size());
        places.lost = true;
        return places;
    }
    for (const CellSide& side : sides) {
        const auto at = std::lower_bound(wanted.begin(), wanted.end(), side.cell);
        places.sides.push_back(found.cells[static_cast<std::size_t>(at - wanted.begin())]);
    }
    places.start = found.startRow;
    places.goal = found.goalRow;
    return places;
}

} // namespace

const MazeForm mazeFileForm = {
    "maze",
    "a maze file",
    "a maze file, the viewer's own: the size, one word of four sides a cell, the start and the goal",
    recogniseMazeFile,
    readMazeFile,
    nullptr,
    writeMaze,
    locate,
    "1 2 / 0010 1000 / 1 1 1 2",
};
