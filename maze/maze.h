// The maze: a grid of cells with wall flags, a start cell and a goal cell,
// loaded from a maze file, drawn as lines, and asked where a dragged token
// may go.
#pragma once

#include "common/vec3.h"
#include "maze/cell.h"
#include "maze/loader/load_problem.h"

#include <streambuf>
#include <vector>

class ItemReader;

class Maze {
public:
    // The largest grid the loader accepts: 4096 x 4096 cells, 64 MiB of cells.
    // A file asking for more gets an empty maze, so a few bytes of input can
    // never make the viewer allocate gigabytes.
    static constexpr long long maxCells = 4096LL * 4096LL;

    // The longest side the loader accepts. Up to 2^22 a float coordinate
    // holds every quarter of a cell exactly, so a wall can hold a token 0.25
    // away from it; beyond, the nearest float to "0.25 before the wall" can
    // lie past it, in the next cell.
    static constexpr int maxSide = 1 << 22;

    Maze() = default;
    ~Maze();

    // The maze owns its rows; copies would share and free them twice.
    Maze(const Maze&) = delete;
    Maze& operator=(const Maze&) = delete;

    // Replaces the grid by `rows` x `cols` open cells. Refuses (leaving an
    // empty grid) a size that is not positive, exceeds maxCells or maxSide,
    // or cannot be allocated.
    bool setSize(int rows, int cols);

    // Reads the maze file at `path`. Whatever goes wrong, the maze holds what
    // could be read (an empty grid at worst), and each start and goal field
    // not read keeps its value; the problems are returned in the order they
    // were met, for the caller to show.
    std::vector<LoadProblem> load(const char* path);

    // The same for a maze file already opened, read to its end or to the
    // goal's column, whichever comes first.
    std::vector<LoadProblem> loadFrom(std::streambuf& source);

    // The same for a maze file open on descriptor `fd` (left open), read
    // from where it stands: standard input, for one.
    std::vector<LoadProblem> loadFromDescriptor(int fd);

    // Emits the walls as one GL_LINES batch in white.
    void draw() const;

    // The same lines, with a glFlush after every batch of them, so that the
    // renderer rasterises and lets go of each batch instead of holding a
    // whole frame's lines at once; for drawing whose result is kept, where
    // the memory matters more than the flushes cost.
    void drawFlushingEachBatch() const;

    // Where a token at `from` ends up when a drag proposes `to`.
    Vec3 move(Vec3 from, Vec3 to) const;

    // The cell (row, col), counted from 0; nullptr when it is not in the grid.
    const Cell* cellAt(long long row, long long col) const;

    Cell** cells = nullptr; // row table, top row first; each row holds `cols` cells
    int rows = 0;
    int cols = 0;
    int startRow = 0; // counted from 1, as in the file
    int startCol = 0;
    int goalRow = 0;
    int goalCol = 0;

    // Bumped whenever the grid is replaced (by load and setSize), so that a
    // copy of the drawn walls can tell that it is stale. Code that edits
    // `cells` in place bumps it too.
    unsigned long long gridChanges = 0;

private:
    void release();
    std::vector<LoadProblem> readItems(ItemReader& reader);
};
