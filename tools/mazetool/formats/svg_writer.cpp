// The SVG text. Everything inside is in maze units (a viewBox maps them to
// pixels), so wall coordinates are whole numbers and the file stays small.
#include "tools/mazetool/formats/svg_writer.h"

#include "tools/mazetool/formats/wall_runs.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr double pictureSize = 800; // pixels, the larger side of a default picture
constexpr int runsPerPath = 1000; // keeps each path's attribute short for XML parsers
constexpr double tokenRadius = 0.3; // maze units
constexpr double goalSide = 0.5; // maze units
constexpr const char* solutionColour = "#2a7fff";

// A number with at most four decimals and no trailing zeros.
std::string number(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", value);
    std::string s = text;
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.')
        s.pop_back();
    return s == "-0" ? "0" : s;
}

// Copies `text` to `at`; returns the end.
char* put(char* at, std::string_view text)
{
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

// The numbers below 10000 as text: four characters from the first digit
// on, padded with zeros, and how many of them count.
struct SmallNumbers {
    static constexpr int count = 10000;
    char text[count][4];
    unsigned char length[count];

    SmallNumbers()
    {
        for (int value = 0; value < count; ++value) {
            char* const end = std::to_chars(text[value], text[value] + 4, value).ptr;
            length[value] = static_cast<unsigned char>(end - text[value]);
            std::fill(end, text[value] + 4, '0');
        }
    }
};

// Kept out of line, so that putNumber stays small enough to be inlined.
[[gnu::noinline]] char* putLargeNumber(char* at, int value)
{
    return std::to_chars(at, at + 11, value).ptr;
}

// Writes `letter` and then `value` to `at`, with room for 12 characters
// there; returns the end. Grid coordinates below 10000, nearly all of them,
// are copied from a table, four characters at a time, without a branch on
// their length (which is as good as random); the padding is written over
// by what follows.
inline char* putNumber(char* at, char letter, int value, const SmallNumbers& small)
{
    *at++ = letter;
    if (value < 0 || value >= SmallNumbers::count)
        return putLargeNumber(at, value);
    std::memcpy(at, small.text[value], 4);
    return at + small.length[value];
}

// Wall lines stay at least a pixel wide when cells are small, and never
// more than a quarter cell.
double wallWidth(double cellPixels)
{
    return std::min(0.25, std::max(0.08, 1.5 / cellPixels));
}

void writeWalls(const Maze& maze, double cellPixels, Output& out)
{
    out.write("<g id=\"walls\" fill=\"none\" stroke=\"black\" stroke-width=\"" + number(wallWidth(cellPixels))
        + "\" stroke-linecap=\"square\">\n");
    // A grid has millions of runs: their text is written in place into one
    // block, which goes to the output whenever it is nearly full.
    constexpr std::size_t blockSize = std::size_t { 256 } * 1024;
    constexpr std::size_t longestRun = 64; // a path's start and end, and three numbers of 11 characters
    std::vector<char> block(blockSize + longestRun);
    char* const first = block.data();
    char* const full = first + blockSize;
    char* at = first;
    constexpr std::string_view pathStart = "<path d=\"";
    constexpr std::string_view pathEnd = "\"/>\n";
    static const SmallNumbers small;
    int inPath = 0;
    forEachWallRun(maze, [&](const WallRun& run) {
        // The text goes through a local pointer: a char store may alias
        // anything, so one kept outside would be reloaded after each.
        char* end = at;
        if (inPath == 0)
            end = put(end, pathStart);
        end = putNumber(end, 'M', run.vertical ? run.at : run.from, small);
        end = putNumber(end, ' ', run.vertical ? run.from : run.at, small);
        end = putNumber(end, run.vertical ? 'V' : 'H', run.to, small);
        if (++inPath == runsPerPath) {
            end = put(end, pathEnd);
            inPath = 0;
        }
        if (end >= full) {
            out.write({ first, static_cast<std::size_t>(end - first) });
            end = first;
        }
        at = end;
    });
    if (inPath > 0)
        at = put(at, pathEnd);
    out.write({ first, static_cast<std::size_t>(at - first) });
    out.write("</g>\n");
}

void writePath(const Maze& maze, const std::vector<CellIndex>& path, Output& out)
{
    const Grid grid(maze);
    out.write("<polyline id=\"solution\" fill=\"none\" stroke=\"" + std::string(solutionColour)
        + "\" stroke-width=\"0.2\" stroke-linejoin=\"round\" stroke-linecap=\"round\" points=\"");
    // A cell's middle is its column and row plus a half, which number()
    // writes as the whole part and ".5": written so directly, as a long
    // way has millions of points.
    std::string points;
    auto putHalf = [&points](int whole) {
        char text[16];
        char* end = std::to_chars(text, text + sizeof text, whole).ptr;
        *end++ = '.';
        *end++ = '5';
        points.append(text, end);
    };
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (i > 0)
            points += ' ';
        putHalf(grid.colOf(path[i]));
        points += ',';
        putHalf(grid.rowOf(path[i]));
        if (points.size() > 65536) {
            out.write(points);
            points.clear();
        }
    }
    out.write(points + "\"/>\n");
}

} // namespace

double defaultCellPixels(const Maze& maze)
{
    const int across = std::max(maze.rows, maze.cols) + 2;
    return pictureSize / across;
}

void writeSvg(const Maze& maze, const SvgLook& look, const std::vector<CellIndex>& path, Output& out)
{
    const double cell = look.cellPixels > 0 ? look.cellPixels : defaultCellPixels(maze);
    const std::string boxWidth = std::to_string(static_cast<long long>(maze.cols) + 2);
    const std::string boxHeight = std::to_string(static_cast<long long>(maze.rows) + 2);
    out.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    out.write("<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + number(cell * (maze.cols + 2.0))
        + "\" height=\"" + number(cell * (maze.rows + 2.0)) + "\" viewBox=\"-1 -1 " + boxWidth + " " + boxHeight
        + "\">\n");
    out.write("<rect x=\"-1\" y=\"-1\" width=\"" + boxWidth + "\" height=\"" + boxHeight + "\" fill=\"white\"/>\n");
    writeWalls(maze, cell, out);
    if (!path.empty())
        writePath(maze, path, out);
    // The tokens stand in the middle of their cells, counted from 1 as in
    // the file, wherever that is (also outside the grid).
    const double startX = static_cast<double>(maze.startCol) - 0.5;
    const double startY = static_cast<double>(maze.startRow) - 0.5;
    const double goalX = static_cast<double>(maze.goalCol) - 0.5;
    const double goalY = static_cast<double>(maze.goalRow) - 0.5;
    out.write("<circle id=\"start\" cx=\"" + number(startX) + "\" cy=\"" + number(startY) + "\" r=\""
        + number(tokenRadius) + "\" fill=\"cyan\"/>\n");
    out.write("<rect id=\"goal\" x=\"" + number(goalX - goalSide / 2) + "\" y=\"" + number(goalY - goalSide / 2)
        + "\" width=\"" + number(goalSide) + "\" height=\"" + number(goalSide) + "\" fill=\"red\"/>\n");
    out.write("</svg>\n");
}
