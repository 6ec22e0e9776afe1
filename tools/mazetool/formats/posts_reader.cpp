// Parsing the post-and-wall drawing: checks every character's place in the
// pattern and reports the first that does not fit, with its line and column.
#include "tools/mazetool/formats/posts_reader.h"

#include "maze/grid.h"
#include "maze/grid_size.h"
#include "maze/messages.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::uint64_t trailingSlack = 4096; // blank lines and a last line's end, in bytes

bool isPost(char c)
{
    return c == 'o' || c == '+';
}

std::string quoted(char c)
{
    return std::string("'") + c + "'";
}

// The characters of a line, each UTF-8 character one however many bytes
// it takes: a byte that continues a character does not count.
std::int64_t characterCount(std::string_view line)
{
    return static_cast<std::int64_t>(std::count_if(
        line.begin(), line.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80; }));
}

// The character that starts at byte `at` of `line`, quoted: the whole UTF-8
// character, not its first byte. Every byte before the first that does not
// fit a drawing is ASCII, so the byte index of the one told is also its
// column.
std::string quotedAt(std::string_view line, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(line[at]);
    std::size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xF4)
        length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    std::size_t end = at + 1;
    while (end < line.size() && end < at + length && (static_cast<unsigned char>(line[end]) & 0xC0U) == 0x80)
        ++end;
    return "'" + std::string(line.substr(at, end - at)) + "'";
}

std::string spaces(int count)
{
    static const char* const words[] = { "", "a space", "two spaces", "three spaces" };
    return count <= 3 ? words[count] : std::to_string(count) + " spaces";
}

// The text without the line ends and blank lines at its end, which carry
// nothing (the last line's own '\r' goes with them).
std::string_view withoutTrailingBlankLines(std::string_view text)
{
    std::size_t end = text.size();
    while (end > 0 && (text[end - 1] == '\n' || text[end - 1] == '\r'))
        --end;
    return text.substr(0, end);
}

// The characters between the first two posts of a row of posts: 0 when the
// width cannot be told (no second post within maxCellWidth + 1 characters).
int widthOfFirstCell(std::string_view firstLine)
{
    if (firstLine.empty() || !isPost(firstLine[0]))
        return 0;
    const std::size_t reach = std::min<std::size_t>(firstLine.size(), maxCellWidth + 2);
    for (std::size_t i = 1; i < reach; ++i) {
        if (firstLine[i] == firstLine[0])
            return static_cast<int>(i) - 1;
    }
    return 0;
}

// Walks the lines of a text, each without its '\n' and a '\r' before it.
class Lines {
public:
    explicit Lines(std::string_view text)
        : text_(text)
    {
    }
    bool next(std::string_view& line)
    {
        if (begin_ > text_.size())
            return false;
        std::size_t end = text_.find('\n', begin_);
        if (end == std::string_view::npos)
            end = text_.size();
        line = text_.substr(begin_, end - begin_);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        begin_ = end + 1;
        return true;
    }

private:
    std::string_view text_;
    std::size_t begin_ = 0;
};

class Parser {
public:
    Parser(std::string_view text, Maze& maze)
        : text_(withoutTrailingBlankLines(text))
        , maze_(maze)
    {
    }

    PostsReading run();

private:
    bool fail(std::int64_t line, std::int64_t column, std::string message)
    {
        result_.error = { line, column, std::move(message) };
        return false;
    }
    bool readFirstLine(std::string_view line);
    bool checkSize();
    bool checkWidth(std::string_view line, std::int64_t lineNumber);
    bool readPostsRow(std::string_view line, std::int64_t lineNumber);
    bool readCellsRow(std::string_view line, std::int64_t lineNumber);
    bool placeStartAndGoal();

    std::string_view text_;
    Maze& maze_;
    PostsReading result_;
    char post_ = 'o';
    std::int64_t cell_ = 0; // characters a cell takes across: a post and the width
    std::int64_t width_ = 0; // characters in a line
    std::int64_t lines_ = 0;
    std::int64_t rows_ = 0;
    std::int64_t cols_ = 0;
    struct Mark {
        std::int64_t line;
        std::int64_t column;
        int row; // counted from 1
        int col;
    };
    std::vector<Mark> starts_; // the first two at most
    std::vector<Mark> goals_; // the first two at most
    std::int64_t goalCount_ = 0;
    // The rectangle the 'G' marks span, counted from 1, and whether one cell
    // holds two of them.
    int goalTop_ = 0;
    int goalBottom_ = 0;
    int goalLeft_ = 0;
    int goalRight_ = 0;
    bool goalTwiceInACell_ = false;
    int lastGoalRow_ = 0;
    int lastGoalCol_ = 0;
};

bool Parser::readFirstLine(std::string_view line)
{
    if (text_.empty())
        return fail(1, 1, "empty drawing: expected a row of posts such as 'o---o' or '+---+'");
    if (line.empty())
        return fail(1, 1, "expected a row of posts such as 'o---o' or '+---+', found an empty line");
    if (!isPost(line[0]))
        return fail(1, 1, "expected a post 'o' or '+', found " + quotedAt(line, 0));
    post_ = line[0];
    // The first line sets the widths, in characters: one that is no ASCII
    // is told before it could mislead them.
    if (const auto* const wide = std::find_if(line.begin(), line.end(), [](char c) { return (c & 0x80) != 0; });
        wide != line.end()) {
        const auto at = static_cast<std::size_t>(wide - line.begin());
        return fail(1, static_cast<std::int64_t>(at) + 1,
            "expected a post " + quoted(post_) + ", a wall '-' or a space, found " + quotedAt(line, at));
    }
    width_ = characterCount(line);
    const int cellWidth = widthOfFirstCell(line);
    if (cellWidth == 0) {
        if (line.size() > 1 && line[1] == post_)
            return fail(1, 2, "two posts side by side: a cell is at least one character wide");
        if (line.size() < maxCellWidth + 2)
            return fail(1, width_ + 1,
                "a row of posts needs at least one cell: '" + std::string(1, post_) + "---" + post_ + "' or '" + post_
                    + "   " + post_ + "'");
        return fail(1, maxCellWidth + 2,
            "no post within " + std::to_string(maxCellWidth + 1) + " characters of the first: a cell is at most "
                + std::to_string(maxCellWidth) + " characters wide");
    }
    result_.cellWidth = cellWidth;
    cell_ = cellWidth + 1;
    return true;
}

bool Parser::checkSize()
{
    cols_ = (width_ - 1) / cell_;
    if (width_ > 1 + Maze::maxSide * cell_)
        return fail(1, Maze::maxSide * cell_ + 2,
            "the row of posts goes on past " + std::to_string(Maze::maxSide)
                + " cells, the longest side a maze may have");
    for (std::size_t at = text_.find('\n'); at != std::string_view::npos; at = text_.find('\n', at + 1))
        ++lines_;
    ++lines_; // the last line has no '\n' left after it
    rows_ = lines_ / 2;
    // A drawing without a row of cells is told later, as such.
    const SizeProblem size = rows_ > 0 ? checkGridSize(rows_, cols_) : SizeProblem::none;
    if (size != SizeProblem::none)
        return fail(1, 1, sizeProblemText(size, rows_, cols_));
    return true;
}

bool Parser::checkWidth(std::string_view line, std::int64_t lineNumber)
{
    const std::int64_t length = characterCount(line);
    if (length == width_)
        return true;
    const std::int64_t column = std::min(length, width_) + 1;
    return fail(lineNumber, column,
        "ragged row: " + std::to_string(length) + " characters where the first row has " + std::to_string(width_));
}

bool Parser::readPostsRow(std::string_view line, std::int64_t lineNumber)
{
    const int k = static_cast<int>(lineNumber / 2); // between cell rows k - 1 and k
    const std::int64_t cellWidth = cell_ - 1;
    const std::string wall(static_cast<std::size_t>(cellWidth), '-');
    for (std::int64_t p = 0; p < width_; p += cell_) {
        const char at = line[static_cast<std::size_t>(p)];
        if (at != post_) {
            std::string message
                = "expected a post " + quoted(post_) + ", found " + quotedAt(line, static_cast<std::size_t>(p));
            if (at == '-')
                message += ": every cell is as wide as the first, " + std::to_string(cellWidth) + " characters";
            return fail(lineNumber, p + 1, message);
        }
        if (p + 1 == width_)
            break;
        const std::int64_t spanEnd = std::min(p + cell_, width_);
        for (std::int64_t i = p + 1; i < spanEnd; ++i) {
            if (line[static_cast<std::size_t>(i)] == post_)
                return fail(lineNumber, i + 1,
                    "cells of different widths: a post after " + std::to_string(i - p - 1)
                        + " characters where the first cell has " + std::to_string(cellWidth));
        }
        if (p + cell_ >= width_)
            return fail(lineNumber, width_ + 1,
                "the row ends between two posts: every cell takes " + std::to_string(cell_) + " characters, '" + post_
                    + wall + "' or '" + post_ + std::string(static_cast<std::size_t>(cellWidth), ' ') + "'");
        const std::string_view between
            = line.substr(static_cast<std::size_t>(p) + 1, static_cast<std::size_t>(cellWidth));
        const char kind = between[0] == '-' ? '-' : ' ';
        for (std::int64_t i = 0; i < cellWidth; ++i) {
            const char c = between[static_cast<std::size_t>(i)];
            if (c == kind)
                continue;
            return fail(lineNumber, p + 2 + i,
                "expected '" + wall + "' or " + spaces(static_cast<int>(cellWidth)) + " between two posts, found "
                    + quotedAt(line, static_cast<std::size_t>(p + 1 + i)));
        }
        if (kind == '-' && maze_.rows > 0) {
            const int c = static_cast<int>(p / cell_);
            if (k > 0)
                maze_.cells[k - 1][c].south = 1;
            if (k < maze_.rows)
                maze_.cells[k][c].north = 1;
        }
    }
    return true;
}

bool Parser::readCellsRow(std::string_view line, std::int64_t lineNumber)
{
    const int r = static_cast<int>(lineNumber / 2) - 1;
    for (std::int64_t p = 0; p < width_; ++p) {
        const char c = line[static_cast<std::size_t>(p)];
        const int col = static_cast<int>(p / cell_);
        if (p % cell_ == 0) {
            if (c == '|') {
                if (col < maze_.cols)
                    maze_.cells[r][col].west = 1;
                if (col > 0)
                    maze_.cells[r][col - 1].east = 1;
            } else if (c != ' ') {
                return fail(lineNumber, p + 1,
                    "expected a wall '|' or a space, found " + quotedAt(line, static_cast<std::size_t>(p)));
            }
            continue;
        }
        const Mark mark { lineNumber, p + 1, r + 1, col + 1 };
        if (c == 'S') {
            if (starts_.size() < 2)
                starts_.push_back(mark);
        } else if (c == 'G') {
            if (goals_.size() < 2)
                goals_.push_back(mark);
            // Marks come row by row, left to right: one in the same cell as
            // the last one is the second of that cell.
            goalTwiceInACell_
                = goalTwiceInACell_ || (goalCount_ > 0 && lastGoalRow_ == mark.row && lastGoalCol_ == mark.col);
            lastGoalRow_ = mark.row;
            lastGoalCol_ = mark.col;
            goalTop_ = goalCount_ == 0 ? mark.row : std::min(goalTop_, mark.row);
            goalBottom_ = std::max(goalBottom_, mark.row);
            goalLeft_ = goalCount_ == 0 ? mark.col : std::min(goalLeft_, mark.col);
            goalRight_ = std::max(goalRight_, mark.col);
            ++goalCount_;
        } else if (c != ' ' && c != '.') {
            return fail(lineNumber, p + 1,
                "expected 'S', 'G', '.' or a space inside a cell, found "
                    + quotedAt(line, static_cast<std::size_t>(p)));
        }
    }
    return true;
}

bool Parser::placeStartAndGoal()
{
    auto place = [](const Mark& m) { return std::to_string(m.line) + ":" + std::to_string(m.column); };
    if (starts_.size() > 1)
        return fail(
            starts_[1].line, starts_[1].column, "a second start cell 'S'; the first is at " + place(starts_[0]));
    const std::int64_t spanned
        = static_cast<std::int64_t>(goalBottom_ - goalTop_ + 1) * static_cast<std::int64_t>(goalRight_ - goalLeft_ + 1);
    if (goalCount_ > 1 && spanned == goalCount_ && !goalTwiceInACell_) {
        // 'G' marks that fill a rectangle mark a goal room.
        result_.goalRoom = { goalTop_ - 1, goalLeft_ - 1, goalBottom_ - goalTop_ + 1, goalRight_ - goalLeft_ + 1 };
        result_.hasGoalRoom = true;
    } else if (goalCount_ > 1) {
        result_.notes.push_back({ goals_[1].line, goals_[1].column,
            "note: " + std::to_string(goalCount_) + " goal cells 'G'; taking the first, "
                + cellName(goals_[0].row, goals_[0].col) + " at " + place(goals_[0]) });
    }
    if (!starts_.empty()) {
        maze_.startRow = starts_[0].row;
        maze_.startCol = starts_[0].col;
        result_.startMarked = true;
    }
    if (!goals_.empty()) {
        maze_.goalRow = goals_[0].row;
        maze_.goalCol = goals_[0].col;
        result_.goalMarked = true;
        result_.goalMark = { goals_[0].line, goals_[0].column, "" };
    }
    return true;
}

PostsReading Parser::run()
{
    Lines lines(text_);
    std::string_view line;
    lines.next(line);
    bool good = readFirstLine(line) && checkSize();
    if (good && rows_ > 0 && cols_ > 0 && !maze_.setSize(static_cast<int>(rows_), static_cast<int>(cols_))) {
        good = fail(1, 1, noMemoryText(rows_, cols_));
        result_.noMemory = true;
    }
    for (std::int64_t number = 1; good; ++number) {
        good = checkWidth(line, number) && (number % 2 == 1 ? readPostsRow(line, number) : readCellsRow(line, number));
        if (!lines.next(line))
            break;
    }
    if (good && lines_ % 2 == 0)
        good = fail(lines_, 1, "the drawing ends with a row of cells: the last row must be posts");
    if (good && lines_ < 3)
        good = fail(2, 1, "the drawing has no row of cells");
    if (good)
        good = placeStartAndGoal();
    result_.good = good;
    if (!good)
        maze_.setSize(0, 0);
    return result_;
}

} // namespace

PostsReading readPosts(std::string_view text, Maze& maze)
{
    maze.setSize(0, 0);
    maze.startRow = maze.startCol = maze.goalRow = maze.goalCol = 0;
    Parser parser(text, maze);
    return parser.run();
}

std::uint64_t postsByteLimit(std::string_view start)
{
    const std::size_t end = start.find('\n');
    std::string_view firstLine = start.substr(0, end);
    if (end != std::string_view::npos && !firstLine.empty() && firstLine.back() == '\r')
        firstLine.remove_suffix(1);
    const int cellWidth = widthOfFirstCell(firstLine);
    if (cellWidth == 0) {
        // Enough to find the second post; past that, no drawing.
        return end != std::string_view::npos ? end + 1 : maxCellWidth + 2;
    }
    const std::uint64_t cell = static_cast<std::uint64_t>(cellWidth) + 1;
    const std::uint64_t longestLine = 1 + static_cast<std::uint64_t>(Maze::maxSide) * cell;
    if (end == std::string_view::npos)
        return longestLine + 2; // a '\r' and the '\n' may follow
    const std::uint64_t length = firstLine.size();
    const std::uint64_t cols = length > 1 ? (length - 1) / cell : 0;
    if (cols == 0 || length > longestLine)
        return end + 1;
    const std::uint64_t rows
        = std::min<std::uint64_t>(Maze::maxSide, static_cast<std::uint64_t>(Maze::maxCells) / cols);
    return (2 * rows + 1) * (length + 2) + trailingSlack;
}

long long cellsInPostsRow(std::string_view firstLine)
{
    if (!firstLine.empty() && firstLine.back() == '\r')
        firstLine.remove_suffix(1);
    const int cellWidth = widthOfFirstCell(firstLine);
    return cellWidth == 0 ? 0 : static_cast<long long>(firstLine.size() - 1) / (cellWidth + 1);
}

TextProblem postsPlaceOf(int cellWidth, int row, int col, int side)
{
    const std::int64_t cell = cellWidth + 1;
    const std::int64_t cellsLine = 2 * static_cast<std::int64_t>(row) + 2;
    const std::int64_t left = col * cell + 1; // the column of the cell's west wall
    switch (side) {
    case north:
        return { cellsLine - 1, left + 1, "" };
    case south:
        return { cellsLine + 1, left + 1, "" };
    case east:
        return { cellsLine, left + cell, "" };
    default:
        return { cellsLine, left, "" };
    }
}
