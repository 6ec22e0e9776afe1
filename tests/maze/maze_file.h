// A tiny maze file for a loader test: written to a temporary file, removed
// when the test is done.
#pragma once

#include "maze/maze.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

// A maze file holding `text`, removed again at the end of the test.
class MazeFile {
public:
    explicit MazeFile(const std::string& text)
    {
        char name[] = "/tmp/maze-load-XXXXXX";
        const int fd = mkstemp(name);
        EXPECT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
        close(fd);
        path_ = name;
    }
    ~MazeFile() { std::remove(path_.c_str()); }
    MazeFile(const MazeFile&) = delete;
    MazeFile& operator=(const MazeFile&) = delete;

    const char* path() const { return path_.c_str(); }

private:
    std::string path_;
};

inline std::vector<LoadProblem> loadText(Maze& m, const std::string& text)
{
    const MazeFile file(text);
    return m.load(file.path());
}
