#pragma once

#include <cstddef>

namespace lumivexio::testing {

// Counts the heap allocations of the whole process at the malloc level while it lives: through
// the sanitizer's allocation hooks under AddressSanitizer, by wrapping malloc otherwise.
// One counter at a time.
class MallocCounter {
public:
    MallocCounter();
    ~MallocCounter();
    MallocCounter(const MallocCounter&) = delete;
    MallocCounter& operator=(const MallocCounter&) = delete;

    std::size_t allocations() const;
    // Bytes of the largest single allocation.
    std::size_t largest() const;
    // Heap bytes allocated less heap bytes freed since the counter started (as the allocator
    // sizes its blocks); negative when more was freed than allocated.
    std::ptrdiff_t heapGrowth() const;
};

} // namespace lumivexio::testing
