#pragma once

#include "net/udp/RecycledDatagram.h"

#include "common/recycler/Circular.h"
#include "common/recycler/Pool.h"

namespace netudp {

// Recycled datagrams for one socket or worker, used only from its owner's thread: a ring of 16
// (recycler::Circular, whose reuse rule orders a refill after every other thread's reads), and
// when every slot is in use, a pool of further recycled ones, so that a burst longer than the
// ring allocates nothing once the pool has grown to it.
class DatagramRing {
public:
    static constexpr std::size_t DEFAULT_CAPACITY = 16;
    // Datagrams the pool keeps at most; further ones come from the heap and are not kept.
    static constexpr std::size_t POOL_LIMIT = 240;

    // A datagram of `length` bytes with cleared addressing, zeroed unless `fill` says otherwise.
    std::shared_ptr<RecycledDatagram> make(
        std::size_t length, RecycledDatagram::Fill fill = RecycledDatagram::Fill::Zeroes);
    // The same, but null rather than a datagram neither the ring nor the pool would keep.
    std::shared_ptr<RecycledDatagram> tryMake(std::size_t length, RecycledDatagram::Fill fill);
    std::size_t fill() const { return _ring.filled(); }
    std::size_t capacity() const { return _ring.capacity(); }
    // Replaces the ring by `capacity` empty slots; false for 0.
    bool resize(std::size_t capacity) { return _ring.resize(capacity); }
    // Drops every slot and the pool; datagrams still used elsewhere live on.
    void clear();
    // Keeps only the free datagrams, packed from the first slot (and in the pool).
    void release();

private:
    recycler::Circular<RecycledDatagram, DEFAULT_CAPACITY> _ring;
    recycler::Pool<RecycledDatagram> _overflow { POOL_LIMIT };
};

} // namespace netudp
