#pragma once

#include "psn/ChunkHeader.h"
#include "psn/DataPacketChunk.h"
#include "psn/InfoPacketChunk.h"

#include <memory>
#include <string>
#include <vector>

namespace psn::test {

using Bytes = std::vector<std::uint8_t>;

// "56 67 26 80" -> bytes; spaces and line breaks are ignored.
Bytes hex(const std::string& text);
Bytes serialized(const Chunk& chunk);

// DATA: header (timestamp 0, version 2.0, frame 7, 1 packet), tracker 5 at (1, 2, 3).
std::shared_ptr<DataPacketChunk> workedDataPacket();
Bytes workedDataBytes();
// INFO: header (timestamp 1000, version 2.0, frame 7, 1 packet), system "demo", tracker 1 "T1".
std::shared_ptr<InfoPacketChunk> workedInfoPacket();
Bytes workedInfoBytes();
// DATA: 13 trackers with all seven fields, as full as a 1472-byte packet gets (1376 bytes).
std::shared_ptr<DataPacketChunk> thirteenTrackerPacket();

// A packet as the receiving worker reads it: the header word gives id, length and flag, the
// data is read from position 4.
template <class Packet>
std::shared_ptr<Packet> received(const Bytes& bytes, int& result)
{
    const auto header = ChunkHeader::read(bytes.data());
    auto packet = std::make_shared<Packet>(header.id, header.dataLen, header.hasSubChunk);
    result = packet->deserialize(bytes.data(), bytes.size(), Chunk::HEADER_SIZE);
    return packet;
}

} // namespace psn::test

namespace psn::test {

// Hand-made wire bytes: a chunk with `data` after its header word, whose length is the data's
// unless `declared` says otherwise.
Bytes chunk(std::uint16_t id, bool hasSubChunk, const Bytes& data, int declared = -1);
Bytes cat(std::initializer_list<Bytes> parts);
Bytes floats(std::initializer_list<float> values);
// A packet header's 12 data bytes.
Bytes headerData(std::uint64_t timestamp, std::uint8_t versionHigh, std::uint8_t versionLow, std::uint8_t frameId,
    std::uint8_t framePacketCount);
Bytes text(const std::string& text);
Bytes cut(Bytes bytes, std::size_t size);
Bytes dataPacketOf(const Bytes& content);
Bytes infoPacketOf(const Bytes& content);

} // namespace psn::test
