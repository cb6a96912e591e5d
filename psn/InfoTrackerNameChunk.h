/*
 * A string chunk that differs from its base only in its default id, 0, and its packet name.
 */
#pragma once

#include "psn/StringChunk.h"

namespace psn {

class InfoTrackerNameChunk : public StringChunk {
public:
    static constexpr std::uint16_t DEFAULT_ID = 0;
    using StringChunk::StringChunk;
    std::uint16_t defaultId() const override { return DEFAULT_ID; }
    std::string packetName() const override { return "PSN_INFO_TRACKER_NAME"; }
};

} // namespace psn
