#pragma once

#include "common/qt/AbstractInbox.h"
#include "common/qt/TSharedQueue.h"

#include <functional>
#include <memory>
#include <utility>

namespace common::qt {

// Hands shared objects from another thread to the inbox's own through its event loop: the pushing
// thread queues them (TSharedQueue) and posts a wake-up event that covers everything it queued so
// far; there the inbox hands those objects to its handler. So the objects keep their place among
// the queued signals and calls the pushing thread sends the inbox's thread, as if each went by a
// queued call itself. One thread at a time may push (the inbox's own or another); what was pushed
// is no longer touched by the pushing side. A steady stream allocates nothing.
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

    // From the pushing thread.
    void push(Shared object)
    {
        pushLater(std::move(object));
        wake();
    }

    // Queues without waking the inbox's thread: for a burst, that then wakes it once by wake().
    void pushLater(Shared object)
    {
        _queue.push(std::move(object));
        ++_pushed;
    }

    // Posts a wake-up for what was queued since the last one, if anything was.
    void wake()
    {
        if (_announced == _pushed)
            return;
        _announced = _pushed;
        postWakeUp(_pushed);
    }

protected:
    void drain(std::uint64_t upTo) override
    {
        Shared object;
        while (_popped < upTo && _queue.pop(object)) {
            ++_popped;
            _handler(object);
            object.reset();
        }
    }

private:
    TSharedQueue<T> _queue;
    Handler _handler;
    // Pushing side: objects queued, and covered by a posted wake-up.
    std::uint64_t _pushed = 0;
    std::uint64_t _announced = 0;
    // The inbox's side: objects handed over.
    std::uint64_t _popped = 0;
};

} // namespace common::qt
