#pragma once

#include <QObject>

namespace common::qt {

// What every inbox shares (TInbox): the wake-up event it posts to its own thread, taken from a
// small pool, so that a steady stream allocates nothing, and the drain that event runs there.
class AbstractInbox : public QObject {
public:
    explicit AbstractInbox(QObject* parent = nullptr);

    bool event(QEvent* event) override;

protected:
    // From any thread: the inbox's thread runs drain() once the event loop gets there.
    void postWakeUp();
    virtual void drain() = 0;
};

} // namespace common::qt
