/*
 * Replaces the process's malloc family with versions that raise one shared total and then forward
 * to glibc, so the difference between two readings is the number of allocation calls in between.
 * Threads holding an UncountedThread allocate as usual but leave the total alone.
 */
#include "bench/support/AllocationCounter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>

// glibc's own allocator, under the names it exports for programs that replace malloc.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* pointer);
}

namespace {

std::atomic<std::uint64_t> counted { 0 };
// A depth, not a flag: with two nested UncountedThread objects it is 2, and counting resumes once
// both are gone.
thread_local int uncounted = 0;

void count()
{
    if (uncounted == 0)
        counted.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

extern "C" {

void* malloc(std::size_t size)
{
    count();
    return __libc_malloc(size);
}

void* calloc(std::size_t elements, std::size_t size)
{
    count();
    return __libc_calloc(elements, size);
}

void* realloc(void* pointer, std::size_t size)
{
    // Counts one per call, even if the block is resized in place.
    count();
    return __libc_realloc(pointer, size);
}

void* memalign(std::size_t alignment, std::size_t size)
{
    count();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size)
{
    count();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** result, std::size_t alignment, std::size_t size)
{
    count();
    void* pointer = __libc_memalign(alignment, size);
    // The failed request is already counted; `*result` stays untouched.
    if (!pointer)
        return ENOMEM;
    *result = pointer;
    return 0;
}

void free(void* pointer)
{
    __libc_free(pointer);
}
}

namespace bench {

std::uint64_t allocations()
{
    return counted.load(std::memory_order_relaxed);
}

UncountedThread::UncountedThread() { ++uncounted; }
// Must run on the constructing thread, since the depth is per thread.
UncountedThread::~UncountedThread() { --uncounted; }

} // namespace bench
