// What the benchmark's tables share in reading their options.
#pragma once

#include <string>
#include <vector>

// Says what is wrong with the benchmark's command line and exits with 1.
[[noreturn]] void fail(const std::string& message);

// "100,300,1000": square sizes, each from 1 to the largest grid's side.
std::vector<int> sizeList(const std::string& text);
