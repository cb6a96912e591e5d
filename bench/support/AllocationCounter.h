#pragma once

#include <cstdint>

namespace bench {

// Every heap allocation of the process, counted at the malloc level: Qt's containers allocate
// with malloc directly, so counting operator new alone would miss them. A program that uses
// this replaces malloc, calloc, realloc and the aligned forms with counting ones.
std::uint64_t allocations();

// Allocations of the calling thread are left out while one of these lives on it (a sender
// that is no part of what a benchmark measures, say).
class UncountedThread {
public:
    UncountedThread();
    ~UncountedThread();
    UncountedThread(const UncountedThread&) = delete;
    UncountedThread& operator=(const UncountedThread&) = delete;
};

} // namespace bench
