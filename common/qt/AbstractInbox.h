#pragma once

#include <QObject>

#include <cstdint>

namespace common::qt {

// What every inbox shares (TInbox): the wake-up event it posts to its own thread, a PooledEvent,
// so that a steady stream allocates nothing, and the drain that event runs there.
class AbstractInbox : public QObject {
public:
    explicit AbstractInbox(QObject* parent = nullptr);

    bool event(QEvent* event) override;

protected:
    // From the pushing thread: once the inbox's event loop gets to this event, drain() hands
    // over the objects up to the `upTo`th pushed.
    void postWakeUp(std::uint64_t upTo);
    virtual void drain(std::uint64_t upTo) = 0;
};

} // namespace common::qt
