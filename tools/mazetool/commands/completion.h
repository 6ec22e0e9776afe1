// The bash completion script, made from the commands' tables so that it
// always offers exactly the commands and options the parser reads.
#pragma once

#include <string>

std::string completionScript();
