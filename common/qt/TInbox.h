#pragma once

#include "common/qt/AbstractInbox.h"
#include "common/qt/TSharedQueue.h"

#include <functional>
#include <memory>
#include <utility>

namespace common::qt {

// Hands shared objects from another thread to the inbox's own through its event loop, in order:
// the pushing thread queues them (TSharedQueue) and posts one wake-up event when none is pending;
// the inbox then hands everything queued to its handler in its own thread. Pushing is safe from
// one thread at a time besides the inbox's own; what was pushed is no longer touched by the
// pushing side. A steady stream allocates nothing.
template <class T>
class TInbox : public AbstractInbox {
public:
    using Shared = std::shared_ptr<T>;
    using Handler = std::function<void(const Shared&)>;

    explicit TInbox(Handler handler, QObject* parent = nullptr)
        : AbstractInbox(parent)
        , _handler(std::move(handler))
    {
    }

    // From the pushing thread (or the inbox's own).
    void push(Shared object)
    {
        if (_queue.push(std::move(object)))
            postWakeUp();
    }

    // Queues without waking the inbox's thread: for a burst, that then wakes it once by wake().
    void pushLater(Shared object) { _queue.enqueue(std::move(object)); }

    void wake()
    {
        if (_queue.requestWakeUp())
            postWakeUp();
    }

protected:
    void drain() override
    {
        _queue.acknowledgeWakeUp();
        Shared object;
        while (_queue.pop(object)) {
            _handler(object);
            object.reset();
        }
    }

private:
    TSharedQueue<T> _queue;
    Handler _handler;
};

} // namespace common::qt
