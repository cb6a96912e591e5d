#pragma once

#include <time.h>

namespace common::testing {

inline double cpuSecondsOf(clockid_t clock)
{
    timespec now {};
    ::clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// CPU seconds spent so far by every thread of the process: what a path costs, whatever share of
// the machine the scheduler gives it.
inline double processCpuSeconds() { return cpuSecondsOf(CLOCK_PROCESS_CPUTIME_ID); }

// CPU seconds spent so far by the calling thread alone: what a path costs the thread it runs in
// while others (a flooding peer, say) work beside it.
inline double threadCpuSeconds() { return cpuSecondsOf(CLOCK_THREAD_CPUTIME_ID); }

} // namespace common::testing
