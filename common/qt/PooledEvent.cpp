#include "common/qt/PooledEvent.h"

#include <array>
#include <atomic>
#include <functional>
#include <new>

namespace common::qt {

namespace {

// Events not yet delivered at any one time: one per inbox burst or merger turn that its thread
// has not reached yet. Slots are claimed and released with atomic exchanges, from any thread.
constexpr std::size_t POOL_SLOTS = 256;

struct alignas(alignof(std::max_align_t)) EventSlot {
    unsigned char bytes[PooledEvent::SLOT_SIZE];
};

EventSlot pool[POOL_SLOTS];
std::array<std::atomic<bool>, POOL_SLOTS> slotTaken {};

std::ptrdiff_t slotIndex(const void* pointer)
{
    const auto* slot = static_cast<const EventSlot*>(pointer);
    const bool inPool = !std::less<const EventSlot*>()(slot, pool) && std::less<const EventSlot*>()(slot, pool + POOL_SLOTS);
    return inPool ? slot - pool : -1;
}

} // namespace

void* PooledEvent::operator new(std::size_t size)
{
    if (size <= sizeof(EventSlot)) {
        for (std::size_t i = 0; i < POOL_SLOTS; ++i) {
            if (!slotTaken[i].exchange(true, std::memory_order_acquire))
                return &pool[i];
        }
    }
    return ::operator new(size);
}

void PooledEvent::operator delete(void* pointer, std::size_t size)
{
    const auto index = slotIndex(pointer);
    if (index >= 0)
        slotTaken[std::size_t(index)].store(false, std::memory_order_release);
    else
        ::operator delete(pointer, size);
}

} // namespace common::qt
