// Where a subcommand writes its result: a file named by -o, or standard
// output. A file is written whole or not at all: the text goes to a
// temporary file in the same directory, which replaces the file only when
// every write has succeeded, so a failure (or -o naming the input) never
// leaves a truncated or half-written file behind.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

class Output {
public:
    Output() = default;
    ~Output(); // removes the temporary file unless close() succeeded
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // Opens `path` for writing, or standard output when `path` is empty or
    // "-". A path that names something other than a regular file (a
    // device, a pipe) is written in place, since it cannot be replaced.
    // On failure, problem() says why.
    bool open(const std::string& path);

    // Writes go to the end of `text` instead, for the tests and fuzz targets.
    void openText(std::string& text) { text_ = &text; }

    void write(std::string_view text);

    // Flushes; then the temporary file takes the target's name. False (with
    // problem() set, and the target left as it was) when anything failed.
    bool close();

    const std::string& problem() const { return problem_; }

private:
    void fail(int error);

    std::FILE* file_ = nullptr;
    std::string name_; // for messages
    std::string target_; // the file to replace; empty when written in place
    std::string temporary_; // the file being written; empty when none
    bool owned_ = false; // whether file_ is ours to close
    std::string problem_;
    std::string* text_ = nullptr;
};

// Whether `path` names standard input or output: "-".
inline bool isStandardStream(const std::string& path)
{
    return path == "-";
}
