#pragma once

#include "psn/PacketHeaderChunk.h"

namespace psn {

class DataPacketHeaderChunk : public PacketHeaderChunk {
public:
    static constexpr std::uint16_t DEFAULT_ID = 0;
    using PacketHeaderChunk::PacketHeaderChunk;
    std::uint16_t defaultId() const override { return DEFAULT_ID; }
    std::string packetName() const override { return "PSN_DATA_PACKET_HEADER"; }
};

} // namespace psn
