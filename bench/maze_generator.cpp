// The benchmark's own maze files (see maze_generator.h): the walls drawn from
// mazetool's random source, the file written by mazetool's maze writer.
#include "maze_generator.h"

#include "maze/maze.h"
#include "tools/mazetool/formats/maze_writer.h"
#include "tools/mazetool/generators/random.h"
#include "tools/mazetool/io/output.h"

namespace {

// One random bit at a time, the 64 bits of each draw lowest first.
class BitSource {
public:
    explicit BitSource(std::uint64_t seed)
        : random_(seed)
    {
    }

    unsigned char next()
    {
        if (left_ == 0) {
            bits_ = random_.next();
            left_ = 64;
        }
        const auto bit = static_cast<unsigned char>(bits_ & 1U);
        bits_ >>= 1U;
        --left_;
        return bit;
    }

private:
    Random random_;
    std::uint64_t bits_ = 0;
    int left_ = 0;
};

// Each side a wall with probability one half, both copies of a shared side
// alike. The bits are drawn in reading order of the file's sides that are
// not copies: the north sides of the top row, then for each row the west
// side of its first cell and each cell's east and south sides.
void drawWalls(Maze& maze, BitSource& walls)
{
    for (int c = 0; c < maze.cols; ++c)
        maze.cells[0][c].north = walls.next();
    for (int r = 0; r < maze.rows; ++r) {
        Cell* row = maze.cells[r];
        row[0].west = walls.next();
        for (int c = 0; c < maze.cols; ++c) {
            row[c].east = walls.next();
            row[c].south = walls.next();
            if (c + 1 < maze.cols)
                row[c + 1].west = row[c].east;
            if (r + 1 < maze.rows)
                maze.cells[r + 1][c].north = row[c].south;
        }
    }
}

} // namespace

bool writeRandomMaze(const std::string& path, int rows, int cols, std::uint64_t seed)
{
    Maze maze;
    if (!maze.setSize(rows, cols))
        return false;
    BitSource walls(seed);
    drawWalls(maze, walls);
    maze.startRow = 1;
    maze.startCol = 1;
    maze.goalRow = rows;
    maze.goalCol = cols;
    Output out;
    if (!out.open(path))
        return false;
    writeMazeFile(maze, out);
    return out.close();
}
