// Reading a subcommand's maze and telling the reader's messages.
#include "tools/mazetool/commands/loading.h"

#include "maze/messages.h"
#include "tools/mazetool/io/output.h"

namespace {

std::string& currentUse()
{
    static std::string use;
    return use;
}

} // namespace

void setMemoryUse(const std::string& what)
{
    currentUse() = what;
}

const std::string& memoryUse()
{
    return currentUse();
}

std::string formList(const std::vector<const MazeForm*>& forms)
{
    std::string text;
    for (std::size_t i = 0; i < forms.size(); ++i) {
        if (i > 0)
            text += i + 1 == forms.size() ? " or " : ", ";
        text += forms[i]->noun;
    }
    return text;
}

std::string mazeOperandHelp()
{
    return "the maze: " + formList(readableForms()) + "; - for standard input";
}

bool loadForCommand(
    const std::string& path, const ReadRequest& request, Maze& maze, MazeSource& source, Channel channel)
{
    setMemoryUse(isStandardStream(path) ? std::string("reading standard input") : "reading '" + path + "'");
    readMaze(path, request, maze, source);
    if (!source.failure.empty()) {
        printError(source.failure);
        return false;
    }
    for (const ReaderMessage& message : source.messages)
        tell(channel, message.text);
    if (maze.rows == 0)
        return false;
    setMemoryUse("the " + sizeName(maze.rows, maze.cols) + " maze of '" + source.name + "'");
    return true;
}
