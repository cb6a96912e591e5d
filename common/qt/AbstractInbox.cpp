#include "common/qt/AbstractInbox.h"

#include <QCoreApplication>
#include <QEvent>

#include <array>
#include <atomic>
#include <cstddef>
#include <functional>
#include <new>

namespace common::qt {

namespace {

QEvent::Type wakeUpType()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

// Wake-up events live in a fixed pool shared by every inbox: an inbox has at most two alive at a
// time (one being delivered, one posted once the drain began). Slots are claimed and released
// with atomic exchanges, from any thread; when all are taken the heap serves.
class WakeUpEvent : public QEvent {
public:
    WakeUpEvent()
        : QEvent(wakeUpType())
    {
    }

    static void* operator new(std::size_t size);
    static void operator delete(void* pointer, std::size_t size);
};

constexpr std::size_t POOL_SLOTS = 64;

struct alignas(alignof(std::max_align_t)) EventSlot {
    unsigned char bytes[sizeof(WakeUpEvent)];
};

EventSlot pool[POOL_SLOTS];
std::array<std::atomic<bool>, POOL_SLOTS> slotTaken {};

std::ptrdiff_t slotIndex(const void* pointer)
{
    const auto* slot = static_cast<const EventSlot*>(pointer);
    const bool inPool = !std::less<const EventSlot*>()(slot, pool) && std::less<const EventSlot*>()(slot, pool + POOL_SLOTS);
    return inPool ? slot - pool : -1;
}

void* WakeUpEvent::operator new(std::size_t size)
{
    if (size <= sizeof(EventSlot)) {
        for (std::size_t i = 0; i < POOL_SLOTS; ++i) {
            if (!slotTaken[i].exchange(true, std::memory_order_acquire))
                return &pool[i];
        }
    }
    return ::operator new(size);
}

void WakeUpEvent::operator delete(void* pointer, std::size_t size)
{
    const auto index = slotIndex(pointer);
    if (index >= 0)
        slotTaken[std::size_t(index)].store(false, std::memory_order_release);
    else
        ::operator delete(pointer, size);
}

} // namespace

AbstractInbox::AbstractInbox(QObject* parent)
    : QObject(parent)
{
}

void AbstractInbox::postWakeUp()
{
    QCoreApplication::postEvent(this, new WakeUpEvent);
}

bool AbstractInbox::event(QEvent* event)
{
    if (event->type() != wakeUpType())
        return QObject::event(event);
    drain();
    return true;
}

} // namespace common::qt
