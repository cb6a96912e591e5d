/*
 * Replaces the program's C heap functions with ones that forward to glibc's `__libc_` entry points
 * and keep process-wide totals. Each block handed out passes through `taken`, and `free` passes
 * its block through `given` before releasing it. The totals are separate relaxed atomics: no
 * update is lost, but values read one after another need not belong to the same moment.
 */
#include "bench/support/HeapCount.h"

#include <malloc.h>

#include <atomic>
#include <cerrno>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* pointer);
}

namespace {

std::atomic<std::uint64_t> allocations{0};
std::atomic<std::size_t> inUse{0};
std::atomic<std::size_t> peak{0};

void* taken(void* pointer)
{
    if (!pointer)
        return nullptr;
    allocations.fetch_add(1, std::memory_order_relaxed);
    const std::size_t now = inUse.fetch_add(malloc_usable_size(pointer), std::memory_order_relaxed)
        + malloc_usable_size(pointer);
    std::size_t seen = peak.load(std::memory_order_relaxed);
    // A failed exchange reloads `seen`. If this thread holds 200 while another raises the peak
    // from 100 to 300, the retry sees 300 and stops, so a higher peak is not overwritten.
    while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
    }
    return pointer;
}

void given(void* pointer)
{
    if (pointer)
        inUse.fetch_sub(malloc_usable_size(pointer), std::memory_order_relaxed);
}

} // namespace

namespace bench {

std::uint64_t heapAllocations()
{
    return allocations.load(std::memory_order_relaxed);
}

std::size_t heapInUse()
{
    return inUse.load(std::memory_order_relaxed);
}

std::size_t heapPeak()
{
    return peak.load(std::memory_order_relaxed);
}

void resetHeapPeak()
{
    peak.store(inUse.load(std::memory_order_relaxed), std::memory_order_relaxed);
}

} // namespace bench

extern "C" {

void* malloc(std::size_t size)
{
    return taken(__libc_malloc(size));
}

void* calloc(std::size_t count, std::size_t size)
{
    return taken(__libc_calloc(count, size));
}

// A failed realloc keeps the old block; realloc to 0 bytes may free it and give back null.
void* realloc(void* pointer, std::size_t size)
{
    // Read before the call, because the old block may be gone afterwards.
    const std::size_t before = pointer ? malloc_usable_size(pointer) : 0;
    void* moved = __libc_realloc(pointer, size);
    if (moved || size == 0)
        inUse.fetch_sub(before, std::memory_order_relaxed);
    return taken(moved);
}

void free(void* pointer)
{
    // The size must be read while the block still exists.
    given(pointer);
    __libc_free(pointer);
}

void* memalign(std::size_t alignment, std::size_t size)
{
    return taken(__libc_memalign(alignment, size));
}

void* aligned_alloc(std::size_t alignment, std::size_t size)
{
    return taken(__libc_memalign(alignment, size));
}

int posix_memalign(void** result, std::size_t alignment, std::size_t size)
{
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    // `*result` is written only on success, so a failed call leaves the caller's pointer as it
    // was.
    void* pointer = taken(__libc_memalign(alignment, size));
    if (!pointer)
        return ENOMEM;
    *result = pointer;
    return 0;
}

} // extern "C"
