/*
 * Builds packets for tests and passes them through their wire form. A packet is assembled in
 * memory, written to a buffer of its own size, and read into a new object, so tests get one whose
 * fields count as read. Failed steps are recorded in the running test, but a packet is still
 * returned.
 */
#include "psn/tests/Received.h"

#include "psn/ChunkHeader.h"
#include "psn/Error.h"

#include <gtest/gtest.h>

#include <memory>

namespace psn::test {

namespace {

template <class Packet>
std::shared_ptr<Packet> readBack(const Packet& sent)
{
    auto bytes = sent.makeBuffer();
    EXPECT_EQ(sent.serialize(bytes.data(), bytes.size()), OK);
    // The header word gives the new packet its id, length and flag, so reading starts behind it.
    const auto header = ChunkHeader::read(bytes.data());
    auto packet = std::make_shared<Packet>(header.id, header.dataLen, header.hasSubChunk);
    EXPECT_EQ(packet->deserialize(bytes.data(), bytes.size(), Chunk::HEADER_SIZE), OK);
    return packet;
}

} // namespace

std::vector<std::uint8_t> bytesOf(const Chunk& packet)
{
    auto bytes = packet.makeBuffer();
    EXPECT_EQ(packet.serialize(bytes.data(), bytes.size()), OK);
    return bytes;
}

SharedDataPacketChunk received(const DataPacketChunk& sent) { return readBack(sent); }
SharedInfoPacketChunk received(const InfoPacketChunk& sent) { return readBack(sent); }

SharedDataPacketChunk dataPacket(std::uint64_t timestamp, std::uint8_t frameId, std::uint8_t framePacketCount,
    const std::vector<std::uint16_t>& trackerIds)
{
    // The packet count is written as given, so a test can announce a frame of several packets and
    // send fewer.
    DataPacketChunk packet;
    packet.createHeader(timestamp, 2, 0, frameId, framePacketCount);
    for (const auto id : trackerIds)
        packet.createTrackerPos(id, float(id), 0, 0);
    return received(packet);
}

SharedInfoPacketChunk infoPacket(std::uint64_t timestamp, std::uint8_t frameId, const std::string& systemName,
    const std::vector<std::pair<std::uint16_t, std::string>>& trackers)
{
    InfoPacketChunk packet;
    // The frame is declared as a single packet, however many trackers it names.
    packet.createHeader(timestamp, 2, 0, frameId, 1);
    if (!systemName.empty())
        packet.createSystemName(systemName);
    for (const auto& [id, name] : trackers)
        packet.createTracker(id, name);
    return received(packet);
}

} // namespace psn::test
