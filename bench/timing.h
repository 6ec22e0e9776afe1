// Small timing helpers shared by the benchmark's programs.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

inline double secondsNow()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The median of a set of timings; the machine is shared, so single runs
// swing and the middle one is the figure worth reporting.
inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}
