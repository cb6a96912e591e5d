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

// Wake-up events live in a fixed pool shared by every inbox: one per burst (or per object pushed
// alone) that the inbox's thread has not reached yet. Slots are claimed and released with atomic
// exchanges, from any thread; when all are taken the heap serves.
class WakeUpEvent : public QEvent {
public:
    explicit WakeUpEvent(std::uint64_t objects)
        : QEvent(wakeUpType())
    {
        _upTo.store(objects, std::memory_order_release);
    }

    static void* operator new(std::size_t size);
    static void operator delete(void* pointer, std::size_t size);

    // Qt's posting orders the event after its making; the atomic says so to ThreadSanitizer
    // too, which does not see inside Qt.
    std::uint64_t upTo() const { return _upTo.load(std::memory_order_acquire); }

private:
    std::atomic<std::uint64_t> _upTo;
};

constexpr std::size_t POOL_SLOTS = 256;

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

void AbstractInbox::postWakeUp(std::uint64_t upTo)
{
    QCoreApplication::postEvent(this, new WakeUpEvent(upTo));
}

bool AbstractInbox::event(QEvent* event)
{
    if (event->type() != wakeUpType())
        return QObject::event(event);
    drain(static_cast<WakeUpEvent*>(event)->upTo());
    return true;
}

} // namespace common::qt
