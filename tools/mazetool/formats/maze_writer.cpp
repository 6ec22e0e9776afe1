// The maze file text, a row at a time.
#include "tools/mazetool/formats/maze_writer.h"

#include <string>

void writeMazeFile(const Maze& maze, Output& out)
{
    out.write(std::to_string(maze.rows) + " " + std::to_string(maze.cols) + "\n");
    auto side = [](unsigned char wall) { return wall != 0 ? '0' : '1'; };
    std::string line;
    for (int r = 0; r < maze.rows; ++r) {
        line.clear();
        for (int c = 0; c < maze.cols; ++c) {
            const Cell& cell = maze.cells[r][c];
            if (c > 0)
                line += ' ';
            line += side(cell.west);
            line += side(cell.north);
            line += side(cell.east);
            line += side(cell.south);
        }
        line += '\n';
        out.write(line);
    }
    out.write(std::to_string(maze.startRow) + " " + std::to_string(maze.startCol) + " "
        + std::to_string(maze.goalRow) + " " + std::to_string(maze.goalCol) + "\n");
}
