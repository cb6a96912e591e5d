/*
 * Gives the string chunk the id and packet name of an INFO packet's system name.
 */
#pragma once

#include "psn/StringChunk.h"

namespace psn {

class InfoSystemNameChunk : public StringChunk {
public:
    // InfoPacketChunk::inflateFromId switches on this id, so it must differ from the packet's
    // other children.
    static constexpr std::uint16_t DEFAULT_ID = 1;
    using StringChunk::StringChunk;
    std::uint16_t defaultId() const override { return DEFAULT_ID; }
    std::string packetName() const override { return "PSN_INFO_SYSTEM_NAME"; }
};

} // namespace psn
