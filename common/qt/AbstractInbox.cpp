#include "common/qt/AbstractInbox.h"

#include "common/qt/PooledEvent.h"

#include <QCoreApplication>
#include <QEvent>

#include <atomic>

namespace common::qt {

namespace {

QEvent::Type wakeUpType()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

class WakeUpEvent : public PooledEvent {
public:
    explicit WakeUpEvent(std::uint64_t objects)
        : PooledEvent(wakeUpType())
    {
        _upTo.store(objects, std::memory_order_release);
    }

    // Qt's posting orders the event after its making; the atomic says so to ThreadSanitizer
    // too, which does not see inside Qt.
    std::uint64_t upTo() const { return _upTo.load(std::memory_order_acquire); }

private:
    std::atomic<std::uint64_t> _upTo;
};

static_assert(sizeof(WakeUpEvent) <= PooledEvent::SLOT_SIZE, "a wake-up fits a pooled slot");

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
