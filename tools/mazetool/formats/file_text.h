// Reading a whole input file into memory, for the readers of drawn and other
// whole-file formats. The file is held whole, so its size bounds the memory.
#pragma once

#include <string>

// Reads all of `path` into `text`; false, with `problem` saying why, when it
// cannot be opened or read.
bool readFileText(const std::string& path, std::string& text, std::string& problem);
