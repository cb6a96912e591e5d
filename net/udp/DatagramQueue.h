#pragma once

#include "net/udp/Datagram.h"

#include <atomic>
#include <cstddef>

namespace netudp {

// Received datagrams on their way from the worker's thread to the socket's, without a lock
// and without a heap allocation per datagram: it is a linked queue whose nodes are recycled
// once the popping side has passed them, so pushing allocates only while the queue grows
// beyond anything it held before. Safe for exactly one pushing thread and one popping thread
// at a time: each side's fields are touched only by that side, and a node changes hands
// through a release store of its link (or of the popping position) read with acquire.
// A wake-up flag tells the pushing side when the popping side must be woken.
class DatagramQueue {
public:
    static constexpr std::size_t DEFAULT_RESERVED = 64;

    explicit DatagramQueue(std::size_t reserved = DEFAULT_RESERVED);
    ~DatagramQueue();
    DatagramQueue(const DatagramQueue&) = delete;
    DatagramQueue& operator=(const DatagramQueue&) = delete;

    // Pushing side. True when no wake-up was pending: the caller must wake the popping side.
    bool push(SharedDatagram datagram);
    // Pushing side: queues without asking for a wake-up; requestWakeUp() follows, once for
    // several datagrams.
    void enqueue(SharedDatagram datagram);
    // Pushing side. True when no wake-up was pending: the caller must wake the popping side.
    bool requestWakeUp();
    // Popping side, before it drains: a push from now on asks for a new wake-up.
    void acknowledgeWakeUp();
    // Popping side. False when the queue is empty.
    bool pop(SharedDatagram& datagram);

    // Pushing side: nodes allocated so far (the reserved ones included).
    std::size_t allocatedNodes() const;

private:
    struct Node {
        std::atomic<Node*> next { nullptr };
        SharedDatagram datagram;
    };

    Node* allocateNode();

    // Popping side: the node before the next datagram to pop.
    alignas(64) std::atomic<Node*> _tail;
    // Pushing side: the last node pushed, the oldest recycled node and the last popping
    // position it has seen.
    alignas(64) Node* _head;
    Node* _first;
    Node* _tailSeen;
    std::size_t _allocatedNodes = 0;
    alignas(64) std::atomic<bool> _wakeUpPending { false };
};

} // namespace netudp
