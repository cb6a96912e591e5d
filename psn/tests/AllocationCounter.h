#pragma once

#include <cstdint>

namespace psn::test {

// Heap allocations of the whole process so far, counted at the malloc level (through the
// sanitizer's allocation hook under AddressSanitizer, by wrapping malloc otherwise).
std::uint64_t allocationCount();

} // namespace psn::test
