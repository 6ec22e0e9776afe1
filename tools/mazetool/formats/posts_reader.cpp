// Parsing the post-and-wall drawing: checks every character's place in the
// pattern and reports the first that does not fit, with its line and column.
#include "tools/mazetool/formats/posts_reader.h"

#include "maze/cell_names.h"
#include "maze/grid_size.h"

#include <cstdint>
#include <string>

namespace {

constexpr std::int64_t cellWidth = 4; // characters a cell takes across: "o---" or "| S "

std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(begin, end - begin);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        begin = end + 1;
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back(); // blank lines at the end carry nothing
    return lines;
}

std::string quoted(char c)
{
    return std::string("'") + c + "'";
}

class Parser {
public:
    Parser(std::vector<std::string_view> lines, Maze& maze)
        : lines_(std::move(lines))
        , maze_(maze)
    {
    }

    PostsReading run();

private:
    bool fail(std::int64_t line, std::int64_t column, std::string message)
    {
        result_.error = {line, column, std::move(message)};
        return false;
    }
    bool checkShape();
    bool checkWidth(std::size_t index);
    bool readPostsRow(std::size_t index);
    bool readCellsRow(std::size_t index);
    bool placeStartAndGoal();

    std::vector<std::string_view> lines_;
    Maze& maze_;
    PostsReading result_;
    std::int64_t width_ = 0;
    struct Mark {
        std::int64_t line;
        std::int64_t column;
        int row; // counted from 1
        int col;
    };
    std::vector<Mark> starts_;
    std::vector<Mark> goals_;
};

bool Parser::checkShape()
{
    if (lines_.empty())
        return fail(1, 1, "empty drawing: expected a row of posts such as 'o---o'");
    width_ = static_cast<std::int64_t>(lines_[0].size());
    if (width_ < 1 + cellWidth)
        return fail(1, width_ + 1, "a row of posts needs at least one cell: 'o---o' or 'o   o'");
    // A drawing without a row of cells is told later, as such.
    const std::int64_t rows = static_cast<std::int64_t>(lines_.size()) / 2;
    const std::int64_t cols = (width_ - 1) / cellWidth;
    const SizeProblem size = rows > 0 ? checkGridSize(rows, cols) : SizeProblem::none;
    if (size != SizeProblem::none)
        return fail(1, 1, sizeProblemText(size, rows, cols));
    return true;
}

bool Parser::checkWidth(std::size_t index)
{
    const auto length = static_cast<std::int64_t>(lines_[index].size());
    if (length == width_)
        return true;
    const std::int64_t column = (length < width_ ? length : width_) + 1;
    return fail(static_cast<std::int64_t>(index) + 1, column,
        "ragged row: " + std::to_string(length) + " characters where the first row has "
            + std::to_string(width_));
}

bool Parser::readPostsRow(std::size_t index)
{
    const std::string_view line = lines_[index];
    const auto lineNumber = static_cast<std::int64_t>(index) + 1;
    const int k = static_cast<int>(index / 2); // the posts row between cell rows k - 1 and k
    for (std::int64_t p = 0; p < width_; p += cellWidth) {
        if (line[static_cast<std::size_t>(p)] != 'o')
            return fail(lineNumber, p + 1,
                "expected a post 'o', found " + quoted(line[static_cast<std::size_t>(p)]));
        if (p + 1 == width_)
            break;
        if (p + cellWidth >= width_)
            return fail(lineNumber, width_ + 1,
                "the row ends between two posts: every cell takes 4 characters, 'o---' or 'o   '");
        const std::string_view between = line.substr(static_cast<std::size_t>(p) + 1, 3);
        if (between != "---" && between != "   ") {
            const char kind = between[0] == '-' ? '-' : ' ';
            std::int64_t bad = 0;
            while (between[static_cast<std::size_t>(bad)] == kind)
                ++bad;
            return fail(lineNumber, p + 2 + bad,
                "expected '---' or three spaces between two posts, found "
                    + quoted(between[static_cast<std::size_t>(bad)]));
        }
        if (between == "---" && maze_.rows > 0) {
            const int c = static_cast<int>(p / cellWidth);
            if (k > 0)
                maze_.cells[k - 1][c].south = 1;
            if (k < maze_.rows)
                maze_.cells[k][c].north = 1;
        }
    }
    return true;
}

bool Parser::readCellsRow(std::size_t index)
{
    const std::string_view line = lines_[index];
    const auto lineNumber = static_cast<std::int64_t>(index) + 1;
    const int r = static_cast<int>(index / 2);
    for (std::int64_t p = 0; p < width_; ++p) {
        const char c = line[static_cast<std::size_t>(p)];
        const int col = static_cast<int>(p / cellWidth);
        switch (p % cellWidth) {
        case 0:
            if (c == '|') {
                if (col < maze_.cols)
                    maze_.cells[r][col].west = 1;
                if (col > 0)
                    maze_.cells[r][col - 1].east = 1;
            } else if (c != ' ') {
                return fail(
                    lineNumber, p + 1, "expected a wall '|' or a space, found " + quoted(c));
            }
            break;
        case 2:
            if (c == 'S')
                starts_.push_back({lineNumber, p + 1, r + 1, col + 1});
            else if (c == 'G')
                goals_.push_back({lineNumber, p + 1, r + 1, col + 1});
            else if (c != ' ' && c != '.')
                return fail(lineNumber, p + 1,
                    "expected 'S', 'G' or a space in the middle of a cell, found " + quoted(c));
            break;
        default:
            if (c != ' ')
                return fail(lineNumber, p + 1,
                    "expected a space beside the middle of a cell, found " + quoted(c));
        }
    }
    return true;
}

bool Parser::placeStartAndGoal()
{
    auto place
        = [](const Mark& m) { return std::to_string(m.line) + ":" + std::to_string(m.column); };
    const auto endLine = static_cast<std::int64_t>(lines_.size());
    if (starts_.empty())
        return fail(endLine, width_ + 1, "no start cell: mark one cell with 'S'");
    if (starts_.size() > 1)
        return fail(starts_[1].line, starts_[1].column,
            "a second start cell 'S'; the first is at " + place(starts_[0]));
    if (goals_.empty())
        return fail(endLine, width_ + 1, "no goal cell: mark one cell with 'G'");
    if (goals_.size() > 1) {
        result_.notes.push_back({goals_[1].line, goals_[1].column,
            std::to_string(goals_.size()) + " goal cells 'G'; taking the first, "
                + cellName(goals_[0].row, goals_[0].col) + " at " + place(goals_[0])});
    }
    maze_.startRow = starts_[0].row;
    maze_.startCol = starts_[0].col;
    maze_.goalRow = goals_[0].row;
    maze_.goalCol = goals_[0].col;
    return true;
}

PostsReading Parser::run()
{
    bool good = checkShape();
    if (good) {
        const int rows = static_cast<int>(lines_.size() / 2);
        const int cols = static_cast<int>((width_ - 1) / cellWidth);
        if (rows > 0 && cols > 0 && !maze_.setSize(rows, cols))
            good = fail(1, 1, noMemoryText(rows, cols));
    }
    for (std::size_t i = 0; good && i < lines_.size(); ++i)
        good = checkWidth(i) && (i % 2 == 0 ? readPostsRow(i) : readCellsRow(i));
    if (good && lines_.size() % 2 == 0)
        good = fail(static_cast<std::int64_t>(lines_.size()), 1,
            "the drawing ends with a row of cells: the last row must be posts");
    if (good && lines_.size() < 3)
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
    Parser parser(splitLines(text), maze);
    return parser.run();
}
