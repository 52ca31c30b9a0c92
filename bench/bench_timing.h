// What every benchmark times with, and how it ends on a failed call.
#pragma once

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace vxbench {

using Clock = std::chrono::steady_clock;

inline double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The fastest of `runs` runs of `run`, in seconds.
template <class Run>
double FastestOf(int runs, Run&& run) {
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        const Clock::time_point start = Clock::now();
        run();
        const double seconds = SecondsSince(start);
        if (seconds < best) best = seconds;
    }
    return best;
}

// A failed call ends the run, so that a failure is never timed as speed.
inline void Require(bool ok, const char* call) {
    if (ok) return;
    std::fprintf(stderr, "%s: %s failed\n", program_invocation_short_name, call);
    std::exit(1);
}

}  // namespace vxbench
