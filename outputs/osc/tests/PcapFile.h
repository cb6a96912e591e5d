#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace tesmir::testing {

// A capture file of UDP datagrams over IPv4 (raw IP link type), for dissectors to read.
class PcapFile {
public:
    using Bytes = std::vector<std::uint8_t>;

    void addUdp(const Bytes& payload, quint16 sourcePort, quint16 destinationPort);
    bool save(const QString& path) const;

private:
    Bytes _bytes;
};

} // namespace tesmir::testing
