/*
 * Builds a packet capture in memory and writes it out in one go. Each addUdp() wraps a payload in
 * made-up IPv4 and UDP headers and appends it as a record; save() puts the file header in front of
 * the records. The pcap fields are little-endian and the network headers big-endian, so each has
 * its own writers, which do not depend on the byte order of the machine.
 */
#include "PcapFile.h"

#include <QFile>

namespace tesmir::testing {

namespace {

constexpr std::uint32_t LINKTYPE_RAW = 101;

void little32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(std::uint8_t(value >> shift));
}

void little16(std::vector<std::uint8_t>& out, std::uint16_t value)
{
    out.push_back(std::uint8_t(value));
    out.push_back(std::uint8_t(value >> 8));
}

void big16(std::vector<std::uint8_t>& out, std::uint16_t value)
{
    out.push_back(std::uint8_t(value >> 8));
    out.push_back(std::uint8_t(value));
}

// Adds the header as big-endian 16-bit words, folds the carries back in and inverts the sum. For a
// 4-byte payload the words add up to 0x18333, which folds to 0x8334 and gives 0x7CCB.
std::uint16_t ipChecksum(const std::uint8_t* header, std::size_t size)
{
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        sum += std::uint32_t(header[i] << 8 | header[i + 1]);
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return std::uint16_t(~sum);
}

} // namespace

void PcapFile::addUdp(const Bytes& payload, quint16 sourcePort, quint16 destinationPort)
{
    Bytes packet;
    // Both length fields have 16 bits, so a payload can have at most 65535 - 20 - 8 = 65507 bytes;
    // a larger one would wrap them.
    const auto udpSize = std::uint16_t(8 + payload.size());
    // IPv4 header, 127.0.0.1 to 127.0.0.1, UDP.
    packet.insert(packet.end(), { 0x45, 0 });
    big16(packet, std::uint16_t(20 + udpSize));
    packet.insert(packet.end(), { 0, 0, 0, 0, 64, 17, 0, 0, 127, 0, 0, 1, 127, 0, 0, 1 });
    // Computed while bytes 10 and 11 are still zero, as IPv4 requires, and then stored in those
    // two bytes.
    const auto checksum = ipChecksum(packet.data(), 20);
    packet[10] = std::uint8_t(checksum >> 8);
    packet[11] = std::uint8_t(checksum);
    big16(packet, sourcePort);
    big16(packet, destinationPort);
    big16(packet, udpSize);
    big16(packet, 0); // no UDP checksum
    packet.insert(packet.end(), payload.begin(), payload.end());

    little32(_bytes, 0); // seconds
    little32(_bytes, 0); // microseconds
    // The captured length and the original length, equal because no packet is cut short.
    little32(_bytes, std::uint32_t(packet.size()));
    little32(_bytes, std::uint32_t(packet.size()));
    _bytes.insert(_bytes.end(), packet.begin(), packet.end());
}

bool PcapFile::save(const QString& path) const
{
    Bytes file;
    // The magic number also tells readers the byte order of the file. Format version 2.4 follows,
    // and 65535 is the largest packet length to expect.
    little32(file, 0xA1B2C3D4);
    little16(file, 2);
    little16(file, 4);
    little32(file, 0); // time zone
    little32(file, 0); // accuracy
    little32(file, 65535);
    little32(file, LINKTYPE_RAW);
    file.insert(file.end(), _bytes.begin(), _bytes.end());
    QFile out(path);
    // False when the file cannot be opened or fewer bytes are accepted than were given. An
    // existing file is overwritten.
    return out.open(QIODevice::WriteOnly)
        && out.write(reinterpret_cast<const char*>(file.data()), qint64(file.size())) == qint64(file.size());
}

} // namespace tesmir::testing
