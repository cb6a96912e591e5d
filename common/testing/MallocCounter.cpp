/*
 * Keeps process-wide atomic totals of allocations and heap bytes, fed by one of two sources:
 * sanitizer hooks, or definitions of malloc and its relatives that forward to glibc's __libc_
 * functions. Either source reports requested sizes through noteAllocation() and changes in held
 * bytes through noteHeap(), and both functions ignore calls unless a MallocCounter has switched
 * counting on. The counter object holds no state itself: its constructor zeroes the shared totals
 * and its accessors read them.
 */
#include "common/testing/MallocCounter.h"

#include "common/Sanitizers.h"

#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

namespace {

// Constant initialisation makes these usable by allocations that run before main(), during static
// initialisation.
std::atomic<bool> counting{false};
std::atomic<std::size_t> allocationCount{0};
std::atomic<std::size_t> largestAllocation{0};
std::atomic<std::size_t> allocatedByteCount{0};
std::atomic<std::ptrdiff_t> heapBytes{0};
std::atomic<std::ptrdiff_t> heapPeak{0};

void noteAllocation(std::size_t size)
{
    if (!counting.load(std::memory_order_relaxed))
        return;
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    allocatedByteCount.fetch_add(size, std::memory_order_relaxed);
    std::size_t largest = largestAllocation.load(std::memory_order_relaxed);
    // A failed exchange reloads largest, so the loop ends once another thread has stored a bigger
    // size: with 64 stored meanwhile, a thread noting 48 stops.
    while (size > largest && !largestAllocation.compare_exchange_weak(largest, size, std::memory_order_relaxed)) {
    }
}

// Block sizes as the allocator reports them.
void noteHeap(std::ptrdiff_t bytes)
{
    if (!counting.load(std::memory_order_relaxed))
        return;
    const std::ptrdiff_t now = heapBytes.fetch_add(bytes, std::memory_order_relaxed) + bytes;
    std::ptrdiff_t peak = heapPeak.load(std::memory_order_relaxed);
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}

} // namespace

// A sanitizer that brings its own allocator, which a second definition of malloc would break.
#if defined(TESMIR_ADDRESS_SANITIZER) || defined(TESMIR_THREAD_SANITIZER)

// Part of the sanitizer runtime; GCC ships no header for it.
extern "C" int __sanitizer_install_malloc_and_free_hooks(
    void (*mallocHook)(const volatile void*, std::size_t), void (*freeHook)(const volatile void*));
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void* pointer);

namespace {

void mallocHook(const volatile void*, std::size_t size)
{
    noteAllocation(size);
    noteHeap(static_cast<std::ptrdiff_t>(size));
}

void freeHook(const volatile void* pointer)
{
    noteHeap(-static_cast<std::ptrdiff_t>(__sanitizer_get_allocated_size(pointer)));
}

void installHooks()
{
    // The static makes later counters reuse the first installation; installing the hooks again
    // would count each allocation twice.
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(mallocHook, freeHook) != 0;
    if (!installed)
        std::abort();
}

} // namespace

#else

namespace {

void* allocated(void* pointer)
{
    if (pointer)
        noteHeap(static_cast<std::ptrdiff_t>(malloc_usable_size(pointer)));
    return pointer;
}

void released(void* pointer)
{
    if (pointer)
        noteHeap(-static_cast<std::ptrdiff_t>(malloc_usable_size(pointer)));
}

} // namespace

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* pointer);

void* malloc(std::size_t size)
{
    noteAllocation(size);
    return allocated(__libc_malloc(size));
}

void* calloc(std::size_t count, std::size_t size)
{
    noteAllocation(count * size);
    return allocated(__libc_calloc(count, size));
}

// A failed realloc keeps the old block; realloc to 0 bytes may free it and give back null.
void* realloc(void* pointer, std::size_t size)
{
    noteAllocation(size);
    // Read before the call, as the old block may be gone afterwards.
    const std::size_t before = pointer ? malloc_usable_size(pointer) : 0;
    void* moved = __libc_realloc(pointer, size);
    // Moving from 24 to 40 usable bytes notes -24 here and +40 below, a net 16; a failed call
    // changes no heap total.
    if (moved || size == 0)
        noteHeap(-static_cast<std::ptrdiff_t>(before));
    return allocated(moved);
}

void* memalign(std::size_t alignment, std::size_t size)
{
    noteAllocation(size);
    return allocated(__libc_memalign(alignment, size));
}

void* aligned_alloc(std::size_t alignment, std::size_t size)
{
    noteAllocation(size);
    return allocated(__libc_memalign(alignment, size));
}

int posix_memalign(void** result, std::size_t alignment, std::size_t size)
{
    // Clearing the lowest set bit of a power of two leaves 0: 16 & 15 is 0, while 24 & 23 is 16,
    // so 24 is refused.
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    noteAllocation(size);
    void* pointer = allocated(__libc_memalign(alignment, size));
    if (!pointer)
        return ENOMEM;
    *result = pointer;
    return 0;
}

void free(void* pointer)
{
    // The size must be read while the block still exists.
    released(pointer);
    __libc_free(pointer);
}
}

namespace {
void installHooks() {}
} // namespace

#endif

namespace common::testing {

MallocCounter::MallocCounter()
{
    installHooks();
    allocationCount = 0;
    largestAllocation = 0;
    allocatedByteCount = 0;
    heapBytes = 0;
    heapPeak = 0;
    // Switched on last, so that no allocation is counted into totals about to be zeroed.
    counting = true;
}

MallocCounter::~MallocCounter() { counting = false; }

std::size_t MallocCounter::allocations() const { return allocationCount.load(); }

std::size_t MallocCounter::largest() const { return largestAllocation.load(); }

std::size_t MallocCounter::allocatedBytes() const { return allocatedByteCount.load(); }

std::ptrdiff_t MallocCounter::heapGrowth() const { return heapBytes.load(); }

std::ptrdiff_t MallocCounter::peakGrowth() const { return heapPeak.load(); }

// Restarts the peak from the current growth, not from 0: with 500 bytes still held, the peak reads
// at least 500.
void MallocCounter::resetPeak() { heapPeak = heapBytes.load(); }

} // namespace common::testing
