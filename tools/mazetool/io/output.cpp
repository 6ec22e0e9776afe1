// Buffered writing to a temporary file renamed over the target, or to
// standard output, with the first error kept.
#include "tools/mazetool/io/output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

// The folder part of `path` ("." when it has none), where the temporary
// file must live for the rename to be atomic.
std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a write to `path` should replace: through a symbolic link to
// the file it names, so the link stays a link.
std::string replacedFile(const std::string& path)
{
    struct stat link {};
    if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
        return path;
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

// The permissions of a new file, as open(2) would give them.
mode_t newFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

Output::~Output()
{
    if (owned_ && file_ != nullptr)
        std::fclose(file_);
    if (!temporary_.empty())
        unlink(temporary_.c_str());
}

void Output::fail(int error)
{
    if (problem_.empty())
        problem_ = "cannot write " + name_ + ": " + std::strerror(error != 0 ? error : EIO);
}

bool Output::open(const std::string& path)
{
    if (path.empty() || isStandardStream(path)) {
        name_ = "standard output";
        file_ = stdout;
        return true;
    }
    name_ = "'" + path + "'";
    const std::string target = replacedFile(path);
    struct stat existing {};
    const bool exists = stat(target.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) {
        // A device or a pipe cannot be replaced, and a directory gets its
        // own error from fopen.
        file_ = std::fopen(target.c_str(), "wb");
        if (file_ == nullptr) {
            fail(errno);
            return false;
        }
        owned_ = true;
        return true;
    }
    std::string pattern = folderOf(target) + "/." + baseOf(target) + ".XXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd < 0) {
        fail(errno);
        return false;
    }
    temporary_ = pattern;
    target_ = target;
    // mkstemp makes the file private; the result gets the permissions the
    // old file had, or those of a newly created one.
    fchmod(fd, exists ? (existing.st_mode & 07777) : newFileMode());
    file_ = fdopen(fd, "wb");
    if (file_ == nullptr) {
        fail(errno);
        ::close(fd);
        return false;
    }
    owned_ = true;
    return true;
}

void Output::write(std::string_view text)
{
    if (text_ != nullptr) {
        text_->append(text);
        return;
    }
    if (file_ != nullptr && !text.empty() && std::fwrite(text.data(), 1, text.size(), file_) != text.size())
        fail(errno);
}

bool Output::close()
{
    if (file_ == nullptr)
        return problem_.empty();
    errno = 0;
    if (std::fflush(file_) != 0 || std::ferror(file_) != 0)
        fail(errno);
    if (owned_) {
        errno = 0;
        if (std::fclose(file_) != 0)
            fail(errno);
    }
    file_ = nullptr;
    if (problem_.empty() && !temporary_.empty()) {
        if (std::rename(temporary_.c_str(), target_.c_str()) != 0)
            fail(errno);
        else
            temporary_.clear();
    }
    return problem_.empty();
}
