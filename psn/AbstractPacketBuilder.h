#pragma once

#include <cstdint>
#include <string>

namespace psn {

// Where the packets of a builder go. The setters only store pending values; `update` applies
// them, so the packets of one frame never go to two destinations.
class AbstractPacketBuilder {
public:
    virtual ~AbstractPacketBuilder() = default;

    void setNewDestinationAddress(std::string address);
    void setNewDestinationPort(std::uint16_t port);
    void setNewTtl(std::uint8_t ttl);

    std::string destinationAddress() const { return _destinationAddress; }
    std::uint16_t destinationPort() const { return _destinationPort; }
    std::uint8_t ttl() const { return _ttl; }

    // Builds the frame for `timestamp` (microseconds); false when a tracker was left out.
    virtual bool update(std::uint64_t timestamp);

private:
    bool _destinationPending = false;
    std::string _newDestinationAddress;
    std::uint16_t _newDestinationPort = 0;
    std::uint8_t _newTtl = 0;
    std::string _destinationAddress;
    std::uint16_t _destinationPort = 0;
    std::uint8_t _ttl = 0;
};

} // namespace psn
