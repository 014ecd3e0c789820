#pragma once
// Per-frame CPU time for the frame benchmarks: this thread's time, so other processes on a shared
// machine do not count, and percentiles of the samples.
#include <time.h>

#include <algorithm>
#include <vector>

inline double ThreadMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) * 1e-3;
}

// Reorders `samples`.
inline double Percentile(std::vector<double>& samples, double fraction) {
    if (samples.empty()) return 0;
    auto at =
        samples.begin() + static_cast<long>(fraction * static_cast<double>(samples.size() - 1));
    std::nth_element(samples.begin(), at, samples.end());
    return *at;
}
