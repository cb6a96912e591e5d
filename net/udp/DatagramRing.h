#pragma once

#include "net/udp/RecycledDatagram.h"

#include "common/recycler/RingWithPool.h"

namespace netudp {

// Recycled datagrams for one socket or worker, used only from its owner's thread: a ring of 16
// and a pool of further ones (recycler::RingWithPool, whose reuse rule orders a refill after
// every other thread's reads), so that a burst longer than the ring allocates nothing once the
// pool has grown to it.
class DatagramRing {
public:
    static constexpr std::size_t DEFAULT_CAPACITY = 16;
    // Datagrams the pool keeps at most; further ones come from the heap and are not kept.
    static constexpr std::size_t POOL_LIMIT = 240;

    // A datagram of `length` bytes with cleared addressing, zeroed unless `fill` says otherwise.
    std::shared_ptr<RecycledDatagram> make(
        std::size_t length, RecycledDatagram::Fill fill = RecycledDatagram::Fill::Zeroes)
    {
        return _datagrams.make(length, fill);
    }
    // The same, but null rather than a datagram neither the ring nor the pool would keep.
    std::shared_ptr<RecycledDatagram> tryMake(std::size_t length, RecycledDatagram::Fill fill)
    {
        return _datagrams.tryMake(length, fill);
    }
    std::size_t fill() const { return _datagrams.ring().filled(); }
    std::size_t capacity() const { return _datagrams.ring().capacity(); }
    // Replaces the ring by `capacity` empty slots; false for 0.
    bool resize(std::size_t capacity) { return _datagrams.ring().resize(capacity); }
    // Drops every slot and the pool; datagrams still used elsewhere live on.
    void clear() { _datagrams.clear(); }
    // Keeps only the free datagrams, packed from the first slot (and in the pool).
    void release() { _datagrams.compact(); }

private:
    recycler::RingWithPool<RecycledDatagram, DEFAULT_CAPACITY> _datagrams {POOL_LIMIT};
};

} // namespace netudp
