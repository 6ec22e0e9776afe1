// Reading the num file a line at a time into a grid that grows with it.
#include "tools/mazetool/formats/num_reader.h"

#include "maze/grid.h"
#include "maze/grid_size.h"
#include "maze/messages.h"
#include "tools/mazetool/formats/text_characters.h"

#include <algorithm>

namespace {

constexpr unsigned char seenBit = 0x10;
constexpr const char* fieldNames[6]
    = { "x", "y", "the north flag", "the east flag", "the south flag", "the west flag" };

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The column of byte `at`, counted in characters from 1; in an ASCII line,
// which `ascii` says it is, the byte's own place.
std::int64_t columnOf(std::string_view line, std::size_t at, bool ascii)
{
    return ascii ? static_cast<std::int64_t>(at) + 1 : characterCount(line.substr(0, at)) + 1;
}

std::string quoted(std::string_view word)
{
    return "'" + std::string(word) + "'";
}

// A coordinate: digits, at most one less than the longest side.
bool readCoordinate(std::string_view word, const char* name, std::int64_t& value, std::string& problem)
{
    const bool negative = word.size() > 1 && word[0] == '-';
    const std::string_view digits = negative ? word.substr(1) : word;
    const bool number = std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!number) {
        problem = std::string("expected ") + name + ", a whole number, found " + quoted(word);
        return false;
    }
    if (negative) {
        problem = std::string(name) + " is " + std::string(word) + ": x and y count from 0 at the south-west cell";
        return false;
    }
    value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
        if (value >= Maze::maxSide) {
            problem = std::string(name) + " " + std::string(word) + " is outside every grid: a side has at most "
                + std::to_string(Maze::maxSide) + " cells, x and y up to " + std::to_string(Maze::maxSide - 1);
            return false;
        }
    }
    return true;
}

// The two steps of reading a line, inlined by force: they run for each of
// its six words, and a call each took a twentieth of the time a num file
// takes to read.

// The next word of a line from byte `from` on, as the bytes [begin, end);
// begin is the line's length when no word is left.
struct WordPlace {
    std::size_t begin = 0;
    std::size_t end = 0;
};

[[gnu::always_inline]] inline WordPlace nextWord(std::string_view line, std::size_t from)
{
    WordPlace word;
    word.begin = from;
    while (word.begin < line.size() && isBlank(line[word.begin]))
        ++word.begin;
    word.end = word.begin;
    while (word.end < line.size() && !isBlank(line[word.end]))
        ++word.end;
    return word;
}

// Reads `word` as field `field` of a cell's line (0 to 5: x, y and the
// four flags; a seventh word is one too many).
[[gnu::always_inline]] inline bool readField(std::string_view word, int field, NumLine& cell, std::string& problem)
{
    if (field == 6) {
        problem = "expected the line to end after 'x y N E S W', found " + quoted(word);
        return false;
    }
    if (field < 2)
        return readCoordinate(word, fieldNames[field], field == 0 ? cell.x : cell.y, problem);
    if (word != "0" && word != "1") {
        problem = std::string(fieldNames[field]) + " is 0 (open) or 1 (a wall), not " + quoted(word);
        return false;
    }
    cell.walls[field - 2] = word == "1" ? 1 : 0;
    return true;
}

} // namespace

bool parseNumLine(std::string_view line, NumLine& cell, TextProblem& problem)
{
    cell = NumLine();
    if (line.size() > maxNumLine) {
        problem = { 0, static_cast<std::int64_t>(maxNumLine) + 1,
            "a line goes on past " + std::to_string(maxNumLine) + " characters; a cell's line is 'x y N E S W'" };
        return false;
    }
    const bool ascii = characterCount(line) == static_cast<std::int64_t>(line.size());
    int fields = 0;
    for (WordPlace word = nextWord(line, 0); word.begin < line.size(); word = nextWord(line, word.end)) {
        const std::int64_t column = columnOf(line, word.begin, ascii);
        std::string message;
        if (!readField(line.substr(word.begin, word.end - word.begin), fields, cell, message)) {
            problem = { 0, column, message };
            return false;
        }
        cell.columns[fields++] = column;
    }
    if (fields == 0) {
        cell.blank = true;
        return true;
    }
    if (fields < 6) {
        problem = { 0, columnOf(line, line.size(), ascii),
            "the line ends after " + std::to_string(fields) + " of the six numbers 'x y N E S W'" };
        return false;
    }
    return true;
}

bool NumReader::fail(std::int64_t column, std::string message)
{
    reading_.error = { lines_ + 1, column, std::move(message) };
    failed_ = true;
    return false;
}

bool NumReader::feed(std::string_view bytes)
{
    while (!failed_ && !bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const std::string_view piece = bytes.substr(0, end);
        // A line too long is told from its first maxNumLine + 2 bytes (a
        // '\r' may end it), so no more of it is held.
        const std::size_t room = maxNumLine + 2 - std::min(pending_.size(), maxNumLine + 2);
        pending_.append(piece.substr(0, room));
        if (end == std::string_view::npos) {
            if (pending_.size() > maxNumLine + 1)
                readLine(pending_);
            return !failed_;
        }
        std::string_view line = pending_;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (readLine(line))
            ++lines_;
        pending_.clear();
        bytes.remove_prefix(end + 1);
    }
    return !failed_;
}

bool NumReader::readLine(std::string_view line)
{
    NumLine cell;
    TextProblem problem;
    if (!parseNumLine(line, cell, problem))
        return fail(problem.column, problem.message);
    return cell.blank || place(cell);
}

bool NumReader::place(const NumLine& cell)
{
    const std::int64_t x = cell.x;
    const std::int64_t y = cell.y;
    if (x >= capacityX_ || y >= capacityY_) {
        const std::int64_t wide = std::max(largestX_, x) + 1;
        const std::int64_t tall = std::max(largestY_, y) + 1;
        const SizeProblem size = checkGridSize(tall, wide);
        if (size != SizeProblem::none)
            return fail(cell.columns[x > largestX_ ? 0 : 1],
                "this cell makes the grid " + sizeName(tall, wide) + ": " + sizeProblemText(size, tall, wide));
        // Each side doubles, within the most cells a grid may have, so the
        // copies cost no more than the grid.
        constexpr std::int64_t first = 16;
        std::int64_t nextX = std::max({ first, wide, std::min<std::int64_t>(2 * capacityX_, Maze::maxSide) });
        std::int64_t nextY = std::max({ first, tall, std::min<std::int64_t>(2 * capacityY_, Maze::maxSide) });
        constexpr std::int64_t most = Maze::maxCells;
        if (nextX * nextY > most) {
            nextX = std::max(wide, std::min(nextX, most / tall));
            nextY = std::max(tall, most / nextX);
        }
        // One side may narrow to let the other grow, never below the cells
        // seen: only those are copied.
        std::vector<unsigned char> grown(static_cast<std::size_t>(nextX * nextY), 0);
        for (std::int64_t row = 0; row <= largestY_; ++row)
            std::copy_n(&seen_[static_cast<std::size_t>(row * capacityX_)], largestX_ + 1,
                &grown[static_cast<std::size_t>(row * nextX)]);
        seen_.swap(grown);
        capacityX_ = nextX;
        capacityY_ = nextY;
    }
    unsigned char& byte = seen_[static_cast<std::size_t>(y * capacityX_ + x)];
    if ((byte & seenBit) != 0)
        return fail(cell.columns[0],
            "a second line for cell x " + std::to_string(x) + ", y " + std::to_string(y) + ": each cell has one");
    byte = seenBit;
    for (int side = 0; side < 4; ++side)
        byte |= static_cast<unsigned char>(cell.walls[side] << side);
    largestX_ = std::max(largestX_, x);
    largestY_ = std::max(largestY_, y);
    ++cells_;
    return true;
}

NumReading NumReader::finish(Maze& maze)
{
    maze.setSize(0, 0);
    if (!failed_ && !pending_.empty()) {
        std::string_view line = pending_;
        if (line.back() == '\r')
            line.remove_suffix(1);
        if (readLine(line))
            ++lines_;
    }
    if (failed_)
        return reading_;
    if (cells_ == 0) {
        fail(1, "no cell's line 'x y N E S W': a num file has one for every cell");
        return reading_;
    }
    const std::int64_t wide = largestX_ + 1;
    const std::int64_t tall = largestY_ + 1;
    for (std::int64_t y = 0; y < tall; ++y) {
        for (std::int64_t x = 0; x < wide; ++x) {
            if ((seen_[static_cast<std::size_t>(y * capacityX_ + x)] & seenBit) == 0) {
                fail(1,
                    "no line for cell x " + std::to_string(x) + ", y " + std::to_string(y) + ": the file gives "
                        + std::to_string(cells_) + " of the " + std::to_string(tall * wide) + " cells of the "
                        + sizeName(tall, wide) + " grid");
                return reading_;
            }
        }
    }
    if (!maze.setSize(static_cast<int>(tall), static_cast<int>(wide))) {
        reading_.error = { 0, 0, noMemoryText(tall, wide) };
        reading_.noMemory = true;
        return reading_;
    }
    Cell* block = cellBlock(maze);
    const Grid grid(maze);
    for (std::int64_t y = 0; y < tall; ++y) {
        const unsigned char* from = &seen_[static_cast<std::size_t>(y * capacityX_)];
        Cell* row = block + grid.index(static_cast<int>(tall - 1 - y), 0);
        for (std::int64_t x = 0; x < wide; ++x) {
            for (Side side : allSides)
                wallOf(row[x], side) = (from[x] >> side) & 1U;
        }
    }
    std::vector<unsigned char>().swap(seen_);
    reading_.good = true;
    return reading_;
}
