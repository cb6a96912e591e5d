#pragma once

#include "net/udp/RecycledDatagram.h"

#include <memory>
#include <vector>

namespace netudp {

// True when `held` is the last reference to its datagram, which may then be refilled. The other
// holders' reads end with the release of their reference, an atomic decrement of the count with
// release order; copying and dropping the pointer here reads that same count with acquire
// order, so the refill happens after those reads (visibly to ThreadSanitizer, which does not
// model a lone fence).
inline bool isSoleHolder(const std::shared_ptr<RecycledDatagram>& held)
{
    if (held.use_count() != 1)
        return false;
    const std::shared_ptr<RecycledDatagram> probe(held);
    return true;
}

// Recycled datagrams beyond a ring's sixteen, for bursts that keep more in flight (a queue of
// received datagrams not yet read by the socket's thread, say). Like the ring it is used only from
// its owner's thread, and a datagram is refilled only when the pool holds its last reference
// (isSoleHolder).
class DatagramPool {
public:
    // How many datagrams it keeps at most; further ones come from the heap and are not kept.
    static constexpr std::size_t DEFAULT_LIMIT = 240;

    explicit DatagramPool(std::size_t limit = DEFAULT_LIMIT);

    // A zeroed datagram of `length` bytes with cleared addressing.
    std::shared_ptr<RecycledDatagram> make(std::size_t length);
    std::size_t size() const { return _entries.size(); }
    // Lets every datagram go; those still used elsewhere live on.
    void clear();
    // Keeps only the free datagrams.
    void release();

private:
    std::vector<std::shared_ptr<RecycledDatagram>> _entries;
    std::size_t _limit;
    // Where the search for a free datagram starts: datagrams are mostly let go in the order
    // they were made, so the one after the last taken is usually free.
    std::size_t _next = 0;
};

} // namespace netudp
