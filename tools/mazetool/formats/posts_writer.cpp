// The post-and-wall drawing, one line of posts and one line of cells at a
// time.
#include "tools/mazetool/formats/posts_writer.h"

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
    std::string line;
    // Posts row k lies between cell rows k - 1 and k; its walls are the
    // north sides of row k, and below the last row the south sides.
    auto postsRow = [&](int k) {
        line.assign(1, 'o');
        for (int c = 0; c < maze.cols; ++c) {
            const bool wall
                = k < maze.rows ? maze.cells[k][c].north != 0 : maze.cells[k - 1][c].south != 0;
            line += wall ? "---o" : "   o";
        }
        line += '\n';
        out.write(line);
    };
    for (int r = 0; r < maze.rows; ++r) {
        postsRow(r);
        line.clear();
        const Cell* row = maze.cells[r];
        for (int c = 0; c < maze.cols; ++c) {
            line += row[c].west != 0 ? '|' : ' ';
            line += ' ';
            line += marks[static_cast<std::size_t>(r) * static_cast<std::size_t>(maze.cols)
                + static_cast<std::size_t>(c)];
            line += ' ';
        }
        line += row[maze.cols - 1].east != 0 ? '|' : ' ';
        line += '\n';
        out.write(line);
    }
    if (maze.rows > 0)
        postsRow(maze.rows);
}
