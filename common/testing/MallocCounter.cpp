#include "common/testing/MallocCounter.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>

namespace {

std::atomic<bool> counting{false};
std::atomic<std::size_t> allocationCount{0};
std::atomic<std::size_t> largestAllocation{0};

void noteAllocation(std::size_t size)
{
    if (!counting.load(std::memory_order_relaxed))
        return;
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    std::size_t largest = largestAllocation.load(std::memory_order_relaxed);
    while (size > largest && !largestAllocation.compare_exchange_weak(largest, size, std::memory_order_relaxed)) {
    }
}

} // namespace

#if defined(__SANITIZE_ADDRESS__)

// Part of the sanitizer runtime; GCC ships no header for it.
extern "C" int __sanitizer_install_malloc_and_free_hooks(
    void (*mallocHook)(const volatile void*, std::size_t), void (*freeHook)(const volatile void*));

namespace {

void mallocHook(const volatile void*, std::size_t size) { noteAllocation(size); }
void freeHook(const volatile void*) {}

void installHooks()
{
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(mallocHook, freeHook) != 0;
    if (!installed)
        std::abort();
}

} // namespace

#else

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

void* malloc(std::size_t size)
{
    noteAllocation(size);
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size)
{
    noteAllocation(count * size);
    return __libc_calloc(count, size);
}

void* realloc(void* pointer, std::size_t size)
{
    noteAllocation(size);
    return __libc_realloc(pointer, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size)
{
    noteAllocation(size);
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** pointer, std::size_t alignment, std::size_t size)
{
    noteAllocation(size);
    *pointer = __libc_memalign(alignment, size);
    return *pointer ? 0 : ENOMEM;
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
    counting = true;
}

MallocCounter::~MallocCounter() { counting = false; }

std::size_t MallocCounter::allocations() const { return allocationCount.load(); }

std::size_t MallocCounter::largest() const { return largestAllocation.load(); }

} // namespace common::testing
