// The maze file text, a row at a time. Each cell word comes from a table of
// the sixteen words, copied into a row whose separators are in place
// already, so a cell costs one small copy.
#include "tools/mazetool/formats/maze_writer.h"

#include <cstring>
#include <string>

namespace {

// The sixteen cell words, indexed by west, north, east and south wall as
// bits 0 to 3.
struct CellWords {
    CellWords()
    {
        for (int walls = 0; walls < 16; ++walls) {
            for (int i = 0; i < 4; ++i)
                words[walls][i] = (walls & (1 << i)) != 0 ? '0' : '1';
        }
    }
    const char* of(const Cell& cell) const
    {
        return words[(cell.west != 0 ? 1 : 0) | (cell.north != 0 ? 2 : 0) | (cell.east != 0 ? 4 : 0)
            | (cell.south != 0 ? 8 : 0)];
    }
    char words[16][4] {};
};

} // namespace

void writeMazeFile(const MazeFileHead& head, const RowCells& rowCells, Output& out)
{
    out.write(std::to_string(head.rows) + " " + std::to_string(head.cols) + "\n");
    const CellWords words;
    if (head.rows > 0 && head.cols > 0) {
        std::string line(static_cast<std::size_t>(head.cols) * 5, ' ');
        line.back() = '\n';
        for (int r = 0; r < head.rows; ++r) {
            char* at = line.data();
            const Cell* row = rowCells(r);
            for (int c = 0; c < head.cols; ++c, at += 5)
                std::memcpy(at, words.of(row[c]), 4);
            out.write(line);
        }
    }
    out.write(std::to_string(head.startRow) + " " + std::to_string(head.startCol) + " " + std::to_string(head.goalRow)
        + " " + std::to_string(head.goalCol) + "\n");
}

void writeMazeFile(const Maze& maze, Output& out)
{
    const MazeFileHead head { maze.rows, maze.cols, maze.startRow, maze.startCol, maze.goalRow, maze.goalCol };
    writeMazeFile(
        head, [&maze](int row) -> const Cell* { return maze.cells[row]; }, out);
}
