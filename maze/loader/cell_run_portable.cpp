// The cell run decoder a cell at a time, in plain C++ (see cell_run.h).
#include "maze/loader/cell_run.h"

namespace {

bool isWordByte(char c)
{
    return static_cast<unsigned char>(c) > ' ';
}

unsigned char wall(char c)
{
    return c == '0' ? 1 : 0;
}

} // namespace

CellRun decodeCellRunPortable(const char* text, const char* end, Cell* cells, std::size_t most)
{
    CellRun run;
    const char* p = text;
    while (run.cells < most && end - p >= 5) {
        if (!(isWordByte(p[0]) && isWordByte(p[1]) && isWordByte(p[2]) && isWordByte(p[3])))
            break;
        if (p[4] == '\n') {
            ++run.newlines;
            run.newlineBefore = run.lastNewline;
            run.lastNewline = p + 4;
        } else if (p[4] != ' ') {
            break;
        }
        Cell& cell = cells[run.cells++];
        cell.west = wall(p[0]);
        cell.north = wall(p[1]);
        cell.east = wall(p[2]);
        cell.south = wall(p[3]);
        p += 5;
    }
    return run;
}
