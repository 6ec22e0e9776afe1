// Loading a maze file: the grid size, rows x cols cell words, then the start
// and goal cells. Loading never stops at a problem: it goes on with what was
// read, and the problems are handed back to the caller to show.
//
// Bounds, whatever the file: at most ItemReader::inputLimit bytes (256 MiB)
// are read, once and in order, so the time is linear in them; what follows
// is taken as the end of the file. Memory is the grid (at most
// Maze::maxCells cells of 4 bytes, plus the row table) and one read block of
// ItemReader::blockSize (64 KiB). At most four problems come back. A pipe is
// parsed as its bytes arrive: loading waits only for an item not yet complete.
#include "maze/grid.h"
#include "maze/grid_size.h"
#include "maze/loader/item_reader.h"
#include "maze/maze.h"
#include "maze/messages.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

namespace {

using Kind = LoadProblem::Kind;

// Describes the read that just failed; `item` names what was being read.
LoadProblem readFailure(const ItemReader& reader, const std::string& item)
{
    switch (reader.failure()) {
    case ItemReader::Failure::malformedInteger:
        return { Kind::malformedInteger, reader.itemLine(), reader.itemColumn(), "malformed integer for the " + item };
    case ItemReader::Failure::readError:
        return { Kind::readError, 0, 0, "read error before the " + item + ": " + std::strerror(reader.readErrno()) };
    default:
        return { Kind::endsEarly, 0, 0, "file ends before the " + item };
    }
}

LoadProblem cannotOpen(const char* path, int error)
{
    return { Kind::cannotOpen, 0, 0, cannotOpenText(path, error) };
}

// Said after a size that cannot be used: the window shows no walls.
constexpr const char* emptied = "; the maze is empty";

LoadProblem inputTooLong()
{
    return { Kind::inputTooLong, 0, 0,
        "reading stopped at the limit of " + std::to_string(ItemReader::inputLimit)
            + " bytes; the rest of the file is taken as its end" };
}

// Closes the maze file however loading ends.
struct FileDescriptor {
    int fd = -1;
    ~FileDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// What one load has told so far, in order; the input limit is told where
// it was met: before the first problem found after it, which it explains.
class ProblemList {
public:
    explicit ProblemList(const ItemReader& reader)
        : reader_(reader)
    {
    }
    void report(LoadProblem problem)
    {
        noteLimit();
        problems_.push_back(std::move(problem));
    }
    void noteLimit()
    {
        if (reader_.limitReached() && !limitReported_) {
            problems_.push_back(inputTooLong());
            limitReported_ = true;
        }
    }
    bool empty() const { return problems_.empty(); }
    std::vector<LoadProblem> take() { return std::move(problems_); }

private:
    const ItemReader& reader_;
    std::vector<LoadProblem> problems_;
    bool limitReported_ = false;
};

// The start and goal coordinates, and where each was read.
struct Coordinate {
    int& target;
    const char* item;
    std::int64_t line;
    std::int64_t column;
};

// The grid size. A size that cannot be used leaves an empty grid, and
// reading goes on with the start and goal cells right after it.
void readSize(Maze& maze, ItemReader& reader, ProblemList& problems)
{
    int fileRows = 0;
    int fileCols = 0;
    if (!reader.readInteger(fileRows)) {
        problems.report(readFailure(reader, "row count"));
        return;
    }
    const std::int64_t line = reader.itemLine();
    const std::int64_t column = reader.itemColumn();
    if (!reader.readInteger(fileCols)) {
        problems.report(readFailure(reader, "column count"));
    } else if (const SizeProblem size = checkGridSize(fileRows, fileCols); size != SizeProblem::none) {
        const Kind kind = size == SizeProblem::noCells ? Kind::emptyGrid : Kind::gridTooLarge;
        problems.report({ kind, line, column, sizeProblemText(size, fileRows, fileCols) + emptied });
    } else if (!maze.setSize(fileRows, fileCols)) {
        problems.report({ Kind::outOfMemory, line, column, noMemoryText(fileRows, fileCols) + emptied });
    }
}

// The cells, top row first. Once the input has failed, every remaining
// cell repeats the last word that was read.
void readGrid(Maze& maze, ItemReader& reader, ProblemList& problems)
{
    const long long cellCount = static_cast<long long>(maze.rows) * maze.cols;
    Cell* const grid = cellCount > 0 ? maze.cells[0] : nullptr; // the rows lie end to end
    CellWord word;
    const long long cellsRead = cellCount > 0 ? reader.readCells(grid, cellCount, word) : 0;
    if (cellsRead == cellCount)
        return;
    std::fill(grid + cellsRead, grid + cellCount, decodeCell(word));
    if (reader.failure() == ItemReader::Failure::readError)
        problems.report(readFailure(reader, "cell " + std::to_string(cellsRead + 1)));
    else
        problems.report({ Kind::endsEarly, 0, 0,
            "file ends before the grid is complete (" + std::to_string(cellsRead) + " of " + std::to_string(cellCount)
                + " cells)" });
}

// The start and goal cells, counted from 1; told when outside the grid if
// nothing went wrong before.
void readEnds(Maze& maze, ItemReader& reader, ProblemList& problems)
{
    Coordinate coordinates[] = {
        { maze.startRow, "start row", 0, 0 },
        { maze.startCol, "start column", 0, 0 },
        { maze.goalRow, "goal row", 0, 0 },
        { maze.goalCol, "goal column", 0, 0 },
    };
    const bool failedBefore = reader.failure() != ItemReader::Failure::none;
    for (Coordinate& coordinate : coordinates) {
        if (!reader.readInteger(coordinate.target)) {
            if (!failedBefore)
                problems.report(readFailure(reader, coordinate.item));
            break;
        }
        coordinate.line = reader.itemLine();
        coordinate.column = reader.itemColumn();
    }
    if (!problems.empty())
        return;
    auto checkInside = [&](Kind kind, const char* name, const Coordinate& row, const Coordinate& col) {
        if (!inGrid(maze, row.target, col.target))
            problems.report(
                { kind, row.line, row.column, outsideGridText(name, row.target, col.target, maze.rows, maze.cols) });
    };
    checkInside(Kind::startOutside, "start", coordinates[0], coordinates[1]);
    checkInside(Kind::goalOutside, "goal", coordinates[2], coordinates[3]);
}

} // namespace

std::vector<LoadProblem> Maze::load(const char* path)
{
    // The start and goal keep their values unless the file gives new ones,
    // like every other target once the input has failed: a caller may set
    // defaults before loading.
    release();
    const FileDescriptor file { ::open(path, O_RDONLY | O_CLOEXEC) };
    if (file.fd < 0)
        return { cannotOpen(path, errno) };
    // A directory opens, but cannot be read as a file.
    struct stat info {};
    if (fstat(file.fd, &info) == 0 && S_ISDIR(info.st_mode))
        return { cannotOpen(path, EISDIR) };
    ItemReader reader(file.fd);
    return readItems(reader);
}

std::vector<LoadProblem> Maze::loadFromDescriptor(int fd)
{
    release();
    ItemReader reader(fd);
    return readItems(reader);
}

std::vector<LoadProblem> Maze::loadFrom(std::streambuf& source)
{
    release();
    ItemReader reader(source);
    return readItems(reader);
}

std::vector<LoadProblem> Maze::readItems(ItemReader& reader)
{
    ProblemList problems(reader);
    readSize(*this, reader, problems);
    readGrid(*this, reader, problems);
    readEnds(*this, reader, problems);
    problems.noteLimit();
    return problems.take();
}
