// The post-and-wall drawing, one line of posts and one line of cells at a
// time.
#include "tools/mazetool/formats/posts_writer.h"

#include "maze/drawn_sides.h"

#include <string>

namespace {

// The character in the middle of each cell of the grid, in reading order.
std::vector<char> centreMarks(const Maze& maze, const std::vector<CellIndex>& path)
{
    const Grid grid(maze);
    std::vector<char> marks(grid.size(), ' ');
    for (CellIndex cell : path)
        marks[cell] = '.';
    auto mark = [&](int row, int col, char c) {
        if (inGrid(maze, row, col))
            marks[grid.index(row - 1, col - 1)] = c;
    };
    mark(maze.goalRow, maze.goalCol, 'G');
    mark(maze.startRow, maze.startCol, 'S'); // a start on the goal hides the goal
    return marks;
}

} // namespace

void writePosts(const Maze& maze, Output& out, const std::vector<CellIndex>& path)
{
    const std::vector<char> marks = centreMarks(maze, path);
    const Grid grid(maze);
    std::string line;
    // A line of posts holds the horizontal sides of one grid line, a line of
    // cells the vertical sides of one row, each ended by its last side.
    forEachDrawnSide(
        maze,
        [&](const DrawnSide& side) {
            if (!side.vertical) {
                if (side.x == 0)
                    line.assign(1, 'o');
                line += side.wall ? "---o" : "   o";
                if (side.x == maze.cols - 1) {
                    line += '\n';
                    out.write(line);
                }
                return;
            }
            if (side.x == 0)
                line.clear();
            line += side.wall ? '|' : ' ';
            if (side.x < maze.cols) {
                line += ' ';
                line += marks[grid.index(side.y, side.x)];
                line += ' ';
            } else {
                line += '\n';
                out.write(line);
            }
        },
        SideOrder::byLine);
}
