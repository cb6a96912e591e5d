#pragma once

#include "psn/ChunkList.h"
#include "psn/InfoTrackerChunk.h"

namespace psn {

// The trackers of an INFO packet, each received one recycled from a ring of 256.
class InfoTrackerListChunk : public ChunkList<InfoTrackerChunk, 256> {
public:
    static constexpr std::uint16_t DEFAULT_ID = 2;
    using ChunkList::ChunkList;

    // Names the tracker of `trackerId`, attaching it first when the list lacks it.
    int createTracker(std::uint16_t trackerId, const std::string& name);

    std::uint16_t defaultId() const override { return DEFAULT_ID; }
    std::string packetName() const override { return "PSN_INFO_TRACKER_LIST"; }
};

} // namespace psn
