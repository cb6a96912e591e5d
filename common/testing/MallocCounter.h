#pragma once

#include <cstddef>

namespace common::testing {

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
};

} // namespace common::testing
