#pragma once

#include "net/udp/DatagramQueue.h"

#include <QObject>

#include <functional>

namespace netudp {

// Hands received datagrams from the worker's thread to the socket's thread through the event
// loop, in order: the worker pushes into a queue and posts one wake-up event when none is
// pending; the inbox, living in the socket's thread, then hands everything queued to its
// handler there. Pushing is safe from one thread at a time besides the inbox's own (see
// DatagramQueue); the wake-up events come from a small pool, so a steady stream allocates
// nothing.
class DatagramInbox : public QObject {
public:
    using Handler = std::function<void(const SharedDatagram&)>;

    explicit DatagramInbox(Handler handler, QObject* parent = nullptr);

    // From the pushing thread (or the inbox's own).
    void push(SharedDatagram datagram);
    // Queues without waking the inbox's thread: for a burst, that then wakes it once by wake().
    void pushLater(SharedDatagram datagram);
    void wake();

    bool event(QEvent* event) override;

private:
    void drain();

    DatagramQueue _queue;
    Handler _handler;
};

} // namespace netudp
