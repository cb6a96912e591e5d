#pragma once

#include "psn/DataPacketChunk.h"
#include "psn/InfoPacketChunk.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace psn::test {

// Packets as a receiver gets them: built with the wire library, written, and read back from the
// bytes the way the socket's worker reads a datagram.
SharedDataPacketChunk received(const DataPacketChunk& sent);
SharedInfoPacketChunk received(const InfoPacketChunk& sent);

// The datagram a sender writes for the packet.
std::vector<std::uint8_t> bytesOf(const Chunk& packet);

// A DATA packet of one frame whose trackers carry their id as position x.
SharedDataPacketChunk dataPacket(std::uint64_t timestamp, std::uint8_t frameId, std::uint8_t framePacketCount,
    const std::vector<std::uint16_t>& trackerIds);
// An INFO packet; an empty system name leaves the name chunk out.
SharedInfoPacketChunk infoPacket(std::uint64_t timestamp, std::uint8_t frameId, const std::string& systemName,
    const std::vector<std::pair<std::uint16_t, std::string>>& trackers = {});

} // namespace psn::test
