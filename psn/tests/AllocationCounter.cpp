/*
 * Adds one to a process-wide counter per allocation call, from a hook under AddressSanitizer and
 * otherwise from replacements of malloc, calloc and realloc that pass the call on to the C
 * library's own functions.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PSN_TEST_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define PSN_TEST_ASAN 1
#endif

namespace {
// Constant-initialised, so it is ready for allocations made before any dynamic initialiser runs.
std::atomic<std::uint64_t> allocations { 0 };
}

#ifdef PSN_TEST_ASAN
// Declared by the sanitizer runtime; not every toolchain ships its header.
extern "C" int __sanitizer_install_malloc_and_free_hooks(
    void (*onAllocation)(const volatile void*, std::size_t), void (*onRelease)(const volatile void*));

namespace {
void onAllocation(const volatile void*, std::size_t)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
}
void onRelease(const volatile void*) { }
// Installed during dynamic initialisation: earlier allocations go uncounted, so compare two
// readings instead of relying on one.
[[maybe_unused]] const int installed = __sanitizer_install_malloc_and_free_hooks(onAllocation, onRelease);
} // namespace

#else
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);

void* malloc(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

void* realloc(void* pointer, std::size_t size)
{
    // Counted per call, even when the block shrinks or stays in place.
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(pointer, size);
}
}
#endif

namespace psn::test {

std::uint64_t allocationCount()
{
    return allocations.load(std::memory_order_relaxed);
}

} // namespace psn::test
