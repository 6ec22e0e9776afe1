// A whole file through one stream, with the loader's wording when it cannot
// be opened.
#include "tools/mazetool/formats/file_text.h"

#include "maze/load_problem.h"

#include <cerrno>
#include <fstream>
#include <sstream>

bool readFileText(const std::string& path, std::string& text, std::string& problem)
{
    errno = 0;
    std::ifstream file(path, std::ios::in | std::ios::binary);
    if (!file.is_open()) {
        problem = cannotOpenText(path, errno != 0 ? errno : ENOENT);
        return false;
    }
    std::ostringstream content;
    content << file.rdbuf();
    if (file.bad()) {
        problem = "cannot read '" + path + "'";
        return false;
    }
    text = content.str();
    return true;
}
