/*
 * Reads the second page count in /proc/self/statm and scales it by the page size to KiB, giving 0
 * when the file cannot be read.
 */
#include "ResidentMemory.h"

#include <unistd.h>

#include <fstream>

namespace corvalitebench {

long residentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

} // namespace corvalitebench
