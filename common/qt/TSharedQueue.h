#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <utility>

namespace common::qt {

// Shared objects on their way from one thread to another, without a lock and without a heap
// allocation per object: a linked queue whose nodes are recycled once the popping side has passed
// them, so pushing allocates only while the queue grows beyond anything it held before. Safe for
// exactly one pushing thread and one popping thread at a time: each side's fields are touched only
// by that side, and a node changes hands through a release store of its link (or of the popping
// position) read with acquire.
template <class T>
class TSharedQueue {
public:
    using Shared = std::shared_ptr<T>;

    static constexpr std::size_t DEFAULT_RESERVED = 64;

    explicit TSharedQueue(std::size_t reserved = DEFAULT_RESERVED)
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

    ~TSharedQueue()
    {
        for (Node* node = _first; node;) {
            Node* next = node->next.load(std::memory_order_relaxed);
            delete node;
            node = next;
        }
    }

    TSharedQueue(const TSharedQueue&) = delete;
    TSharedQueue& operator=(const TSharedQueue&) = delete;

    // Pushing side.
    void push(Shared object)
    {
        Node* node = allocateNode();
        node->object = std::move(object);
        _head->next.store(node, std::memory_order_release);
        _head = node;
    }

    // Popping side. False when the queue is empty.
    bool pop(Shared& object)
    {
        Node* tail = _tail.load(std::memory_order_relaxed);
        Node* next = tail->next.load(std::memory_order_acquire);
        if (!next)
            return false;
        // Moving out leaves the node empty, so the queue holds no reference to a popped object.
        object = std::move(next->object);
        _tail.store(next, std::memory_order_release);
        return true;
    }

    // Pushing side: nodes allocated so far (the reserved ones included).
    std::size_t allocatedNodes() const { return _allocatedNodes; }

private:
    struct Node {
        std::atomic<Node*> next {nullptr};
        Shared object;
    };

    Node* allocateNode()
    {
        if (_first == _tailSeen)
            _tailSeen = _tail.load(std::memory_order_acquire);
        if (_first != _tailSeen) {
            Node* node = _first;
            _first = node->next.load(std::memory_order_relaxed);
            node->next.store(nullptr, std::memory_order_relaxed);
            return node;
        }
        ++_allocatedNodes;
        return new Node;
    }

    // Popping side: the node before the next object to pop.
    alignas(64) std::atomic<Node*> _tail;
    // Pushing side: the last node pushed, the oldest recycled node and the last popping position
    // it has seen.
    alignas(64) Node* _head;
    Node* _first;
    Node* _tailSeen;
    std::size_t _allocatedNodes = 0;
};

} // namespace common::qt
