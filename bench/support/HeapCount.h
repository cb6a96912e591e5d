#pragma once

#include <cstddef>
#include <cstdint>

// What the process asks of the C heap while a benchmark runs, counted at malloc itself:
// malloc, calloc, realloc and the aligned forms each count as one allocation; bytes in use
// follow malloc_usable_size. Safe from any thread.
namespace bench {

std::uint64_t heapAllocations();
std::size_t heapInUse();
// The most bytes in use since the last resetHeapPeak.
std::size_t heapPeak();
void resetHeapPeak();

} // namespace bench
