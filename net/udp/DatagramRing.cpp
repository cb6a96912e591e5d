#include "net/udp/DatagramRing.h"

namespace netudp {

std::shared_ptr<RecycledDatagram> DatagramRing::make(std::size_t length)
{
    if (auto datagram = _ring.tryMake(length))
        return datagram;
    return _overflow.make(length);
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
