// Buffered writing to a file or standard output, with the error kept.
#include "tools/mazetool/formats/output.h"

#include <cerrno>
#include <cstring>

Output::~Output()
{
    if (owned_ && file_ != nullptr)
        std::fclose(file_);
}

bool Output::open(const std::string& path)
{
    name_ = path.empty() ? "standard output" : "'" + path + "'";
    if (path.empty()) {
        file_ = stdout;
        return true;
    }
    file_ = std::fopen(path.c_str(), "wb");
    if (file_ == nullptr) {
        problem_ = "cannot write " + name_ + ": " + std::strerror(errno);
        return false;
    }
    owned_ = true;
    return true;
}

void Output::write(std::string_view text)
{
    if (file_ != nullptr && !text.empty())
        std::fwrite(text.data(), 1, text.size(), file_);
}

bool Output::close()
{
    if (file_ == nullptr)
        return problem_.empty();
    errno = 0;
    bool good = std::fflush(file_) == 0 && std::ferror(file_) == 0;
    int error = errno;
    if (owned_ && std::fclose(file_) != 0 && good) {
        good = false;
        error = errno;
    }
    file_ = nullptr;
    if (!good)
        problem_ = "cannot write " + name_ + ": " + std::strerror(error != 0 ? error : EIO);
    return good;
}
