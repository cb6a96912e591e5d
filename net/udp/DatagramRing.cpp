/*
 * Asks the ring first and turns to the overflow pool only when the ring gives nothing, so the pool
 * takes up just what the ring cannot serve. Clearing and releasing treat both alike.
 */
#include "net/udp/DatagramRing.h"

namespace netudp {

std::shared_ptr<RecycledDatagram> DatagramRing::make(std::size_t length, RecycledDatagram::Fill fill)
{
    if (auto datagram = _ring.tryMake(length, fill))
        return datagram;
    return _overflow.make(length, fill);
}

std::shared_ptr<RecycledDatagram> DatagramRing::tryMake(std::size_t length, RecycledDatagram::Fill fill)
{
    if (auto datagram = _ring.tryMake(length, fill))
        return datagram;
    return _overflow.tryMake(length, fill);
}

void DatagramRing::clear()
{
    _ring.clear();
    _overflow.clear();
}

void DatagramRing::release()
{
    _ring.compact();
    _overflow.compact();
}

} // namespace netudp
