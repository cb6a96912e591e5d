#pragma once

#include <time.h>

namespace common::testing {

// CPU seconds spent so far by every thread of the process: what a path costs, whatever share of
// the machine the scheduler gives it.
inline double processCpuSeconds()
{
    timespec now {};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

} // namespace common::testing
