#pragma once

#include <cstddef>

namespace common::testing {

// Counts the heap use of the whole process at the malloc level while it lives, so Qt's and the
// standard library's allocations count too: through the sanitizer's allocation hooks under
// AddressSanitizer and ThreadSanitizer, by wrapping malloc and free otherwise. Safe from any
// thread. One counter at a time.
class MallocCounter {
public:
    MallocCounter();
    ~MallocCounter();
    MallocCounter(const MallocCounter&) = delete;
    MallocCounter& operator=(const MallocCounter&) = delete;

    // Each malloc, calloc, realloc, aligned form and operator new counts one.
    std::size_t allocations() const;
    // Bytes of the largest single allocation.
    std::size_t largest() const;
    // Bytes asked for by all allocations together, whatever was freed since.
    std::size_t allocatedBytes() const;
    // Heap bytes allocated less heap bytes freed since the counter started (as the allocator
    // sizes its blocks); negative when more was freed than allocated.
    std::ptrdiff_t heapGrowth() const;
    // The highest heapGrowth since the counter started or since the last resetPeak.
    std::ptrdiff_t peakGrowth() const;
    void resetPeak();
};

} // namespace common::testing
