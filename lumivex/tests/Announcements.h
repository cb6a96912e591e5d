#pragma once

#include "lumivex/fbs/NotifyDevice_generated.h"

#include "net/udp/Datagram.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumivex::test {

using Bytes = std::vector<std::uint8_t>;

// What a device puts in its announcement; an empty optional leaves the field or table out.
struct Announcement {
    std::optional<std::string> version = "1.4.2";
    std::uint64_t timestamp = 123456;
    bool timeout = false;
    bool hasNetwork = true;
    std::optional<std::string> ip = "10.0.0.7";
    std::uint8_t mask = 24;
    std::uint16_t port = 9124;
    bool hasInfo = true;
    std::optional<std::string> serial = "LVX-0001";
    std::string name = "stage left";
    std::string userName = "rig A";
    std::uint8_t model = 2;
    std::uint16_t cameraCount = 4;
    std::vector<std::uint8_t> drivers {1, 6};
    std::uint8_t clients = 1;
    std::uint8_t maxClients = 3;
    bool exclusive = false;
    // "TNTD" after the root offset, which the announcer never writes.
    bool withIdentifier = false;
};

// The announcement as a datagram: payload and CRC trailer.
Bytes datagramOf(const Announcement& announcement);

// The bytes as a received datagram from that sender.
netudp::SharedDatagram receivedFrom(const Bytes& bytes, const QString& senderAddress = QStringLiteral("10.0.0.99"),
    std::uint16_t senderPort = 40000);

} // namespace lumivex::test
