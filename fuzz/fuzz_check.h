// The fuzz targets' assertion: it holds in every build type (NDEBUG does not
// remove it), prints what broke and aborts, which libFuzzer reports as a
// crash with the input that caused it.
#pragma once

#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void fuzzFailed(const char* what, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, what);
    std::abort();
}

#define FUZZ_REQUIRE(condition) ((condition) ? static_cast<void>(0) : fuzzFailed(#condition, __FILE__, __LINE__))
