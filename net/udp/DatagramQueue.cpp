/*
 * Keeps one linked chain in three stretches: recycled nodes from `_first`, the already popped node
 * at `_tail`, then the datagrams still waiting up to `_head`. Pushing takes a node from the front
 * of the chain and links it at the end; popping only moves `_tail` forward, which frees the node
 * it leaves.
 */
#include "net/udp/DatagramQueue.h"

namespace netudp {

DatagramQueue::DatagramQueue(std::size_t reserved)
{
    // A chain of `reserved` free nodes ending in the empty queue's marker node.
    auto* marker = new Node;
    _first = marker;
    for (std::size_t i = 0; i < reserved; ++i) {
        auto* node = new Node;
        node->next.store(_first, std::memory_order_relaxed);
        _first = node;
    }
    _allocatedNodes = reserved + 1;
    _head = marker;
    _tailSeen = marker;
    _tail.store(marker, std::memory_order_relaxed);
}

DatagramQueue::~DatagramQueue()
{
    // Starting at `_first` reaches recycled and waiting nodes alike, so datagrams never popped are
    // released too. Both sides must have finished.
    for (Node* node = _first; node;) {
        Node* next = node->next.load(std::memory_order_relaxed);
        delete node;
        node = next;
    }
}

DatagramQueue::Node* DatagramQueue::allocateNode()
{
    // The popping position is reloaded only when the known free nodes run out: with 64 reserved,
    // the 65th push is the first to look. The node at `_tail` itself is never taken, as pop()
    // still reads its link.
    if (_first == _tailSeen)
        _tailSeen = _tail.load(std::memory_order_acquire);
    if (_first != _tailSeen) {
        Node* node = _first;
        _first = node->next.load(std::memory_order_relaxed);
        // A stale link would lead pop() past the end of the queue.
        node->next.store(nullptr, std::memory_order_relaxed);
        return node;
    }
    ++_allocatedNodes;
    return new Node;
}

bool DatagramQueue::push(SharedDatagram datagram)
{
    // Queue first, then ask: a wake-up requested earlier could be served before the datagram is
    // there.
    enqueue(std::move(datagram));
    return requestWakeUp();
}

void DatagramQueue::enqueue(SharedDatagram datagram)
{
    Node* node = allocateNode();
    node->datagram = std::move(datagram);
    _head->next.store(node, std::memory_order_release);
    _head = node;
}

bool DatagramQueue::requestWakeUp()
{
    return !_wakeUpPending.exchange(true, std::memory_order_acq_rel);
}

void DatagramQueue::acknowledgeWakeUp()
{
    // An exchange, not a plain store: reading the flag the pushing side set makes the datagrams it
    // queued before visible to the drain that follows.
    _wakeUpPending.exchange(false, std::memory_order_acq_rel);
}

bool DatagramQueue::pop(SharedDatagram& datagram)
{
    Node* tail = _tail.load(std::memory_order_relaxed);
    Node* next = tail->next.load(std::memory_order_acquire);
    if (!next)
        return false;
    // Moving out leaves the node empty, so the datagram's ring slot is free once popped.
    datagram = std::move(next->datagram);
    _tail.store(next, std::memory_order_release);
    return true;
}

std::size_t DatagramQueue::allocatedNodes() const
{
    return _allocatedNodes;
}

} // namespace netudp
