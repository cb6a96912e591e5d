#pragma once

#include <QMetaType>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace netudp {

// One UDP payload and its addressing. A datagram is filled by one thread before it is handed
// on through a queued signal; its holders only read it afterwards.
class Datagram {
public:
    virtual ~Datagram() = default;

    // Empties both addresses, zeroes ports and ttl.
    virtual void reset();
    virtual void reset(std::size_t length);
    virtual void resize(std::size_t length);
    virtual std::uint8_t* buffer() = 0;
    virtual const std::uint8_t* buffer() const = 0;
    virtual std::size_t length() const = 0;

    QString destinationAddress;
    std::uint16_t destinationPort = 0;
    QString senderAddress;
    std::uint16_t senderPort = 0;
    // For a unicast send, 0 leaves the system's default.
    std::uint8_t ttl = 0;
};

using SharedDatagram = std::shared_ptr<Datagram>;

} // namespace netudp

Q_DECLARE_METATYPE(netudp::SharedDatagram)
