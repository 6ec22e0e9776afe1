// Where a subcommand writes its result: a file named by -o, or standard
// output. Writes are buffered; close() tells whether all of them arrived.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

class Output {
public:
    Output() = default;
    ~Output();
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // Opens `path` for writing, or standard output when `path` is empty.
    // On failure, problem() says why.
    bool open(const std::string& path);

    void write(std::string_view text);

    // Flushes and closes; false (with problem() set) when a write failed.
    bool close();

    const std::string& problem() const { return problem_; }

private:
    std::FILE* file_ = nullptr;
    std::string name_;
    bool owned_ = false;
    std::string problem_;
};
