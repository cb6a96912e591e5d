#pragma once

#include "net/udp/DatagramPool.h"
#include "net/udp/RecycledDatagram.h"

#include <vector>

namespace netudp {

// Recycled datagrams for one socket or worker, used only from its owner's thread. A slot is
// refilled only when the ring holds the last reference (isSoleHolder), which orders the refill
// after every other thread's reads. Up to 16 slots
// are filled as datagrams are asked for; when every slot is in use, datagrams come from a pool
// of further recycled ones, so a burst longer than the ring allocates nothing once the pool has
// grown to it.
class DatagramRing {
public:
    static constexpr std::size_t DEFAULT_CAPACITY = 16;

    explicit DatagramRing(std::size_t capacity = DEFAULT_CAPACITY);

    // A zeroed datagram of `length` bytes with cleared addressing.
    std::shared_ptr<RecycledDatagram> make(std::size_t length);
    std::size_t fill() const;
    std::size_t capacity() const;
    // Replaces the ring by `capacity` empty slots; false for 0.
    bool resize(std::size_t capacity);
    // Drops every slot and the pool; datagrams still used elsewhere live on.
    void clear();
    // Keeps only the free datagrams, packed from the first slot (and in the pool).
    void release();

private:
    bool isFree(std::size_t slot) const;
    std::shared_ptr<RecycledDatagram> reuse(std::size_t slot, std::size_t length);

    std::vector<std::shared_ptr<RecycledDatagram>> _slots;
    std::size_t _fill = 0;
    std::size_t _position = 0;
    DatagramPool _overflow;
};

} // namespace netudp
