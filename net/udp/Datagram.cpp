/*
 * Clears addressing only: payload storage belongs to derived classes, so lengths are ignored here.
 */
#include "net/udp/Datagram.h"

namespace netudp {

void Datagram::reset()
{
    destinationAddress.clear();
    destinationPort = 0;
    senderAddress.clear();
    senderPort = 0;
    ttl = 0;
}

void Datagram::reset(std::size_t)
{
    // The qualified name bypasses an override of reset().
    Datagram::reset();
}

void Datagram::resize(std::size_t) { }

} // namespace netudp
