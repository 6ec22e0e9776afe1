// A tiny maze file for a test: written to a temporary file, removed again
// when the test is done.
#pragma once

#include "maze/maze.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

// A maze file holding `text`. A file that could not be made or written whole
// fails the test that asked for it.
class MazeFile {
public:
    explicit MazeFile(const std::string& text)
    {
        char name[] = "/tmp/maze-test-XXXXXX";
        const int fd = mkstemp(name);
        if (fd < 0) {
            ADD_FAILURE() << "mkstemp: " << std::strerror(errno);
            return;
        }
        path_ = name;
        for (std::size_t done = 0; done < text.size();) {
            const ssize_t written = write(fd, text.data() + done, text.size() - done);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0) {
                ADD_FAILURE() << "write " << path_ << ": " << std::strerror(errno);
                break;
            }
            done += static_cast<std::size_t>(written);
        }
        if (close(fd) != 0)
            ADD_FAILURE() << "close " << path_ << ": " << std::strerror(errno);
    }
    ~MazeFile()
    {
        if (!path_.empty())
            std::remove(path_.c_str());
    }
    MazeFile(const MazeFile&) = delete;
    MazeFile& operator=(const MazeFile&) = delete;

    const char* path() const { return path_.c_str(); }

private:
    std::string path_;
};

// Loads `text` as a maze file.
inline std::vector<LoadProblem> loadText(Maze& m, const std::string& text)
{
    const MazeFile file(text);
    return m.load(file.path());
}
