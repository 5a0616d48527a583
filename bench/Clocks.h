#pragma once

#include <ctime>

namespace velkaro {

/// The time on `clock`, such as CLOCK_MONOTONIC for real time or CLOCK_PROCESS_CPUTIME_ID for the work of every thread.
inline double millisecondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

} // namespace velkaro
