#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <new>

namespace common {

// An allocator whose every block is pages mapped of its own, outside the malloc heap. For a large
// array that grows and is freed beside many small blocks: a vector doubling in the heap leaves
// holes among them, and glibc may then give the whole heap back when they go and fault it in
// again for the next ones.
template <class T>
struct MappedAllocator {
    using value_type = T;

    MappedAllocator() = default;
    template <class U>
    MappedAllocator(const MappedAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t count)
    {
        if (count > std::size_t(-1) / sizeof(T))
            throw std::bad_array_new_length();
        void* const pages = mmap(nullptr, bytes(count), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages == MAP_FAILED)
            throw std::bad_alloc();
        return static_cast<T*>(pages);
    }
    void deallocate(T* pointer, std::size_t count) noexcept { munmap(pointer, bytes(count)); }

    // A mapping takes at least a byte.
    static std::size_t bytes(std::size_t count) { return count == 0 ? 1 : count * sizeof(T); }

    template <class U>
    bool operator==(const MappedAllocator<U>&) const noexcept
    {
        return true;
    }
    template <class U>
    bool operator!=(const MappedAllocator<U>&) const noexcept
    {
        return false;
    }
};

} // namespace common
