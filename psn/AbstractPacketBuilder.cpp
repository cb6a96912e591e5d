/*
 * Keeps a pending and an active copy of the destination and switches between them in update.
 */
#include "psn/AbstractPacketBuilder.h"

namespace psn {

void AbstractPacketBuilder::setNewDestinationAddress(std::string address)
{
    _newDestinationAddress = std::move(address);
    _destinationPending = true;
}

void AbstractPacketBuilder::setNewDestinationPort(std::uint16_t port)
{
    _newDestinationPort = port;
    _destinationPending = true;
}

void AbstractPacketBuilder::setNewTtl(std::uint8_t ttl)
{
    _newTtl = ttl;
    _destinationPending = true;
}

// One changed value copies all three; the others still hold what was last set, or empty and 0.
bool AbstractPacketBuilder::update(std::uint64_t)
{
    if (_destinationPending) {
        _destinationPending = false;
        _destinationAddress = _newDestinationAddress;
        _destinationPort = _newDestinationPort;
        _ttl = _newTtl;
    }
    return true;
}

} // namespace psn
