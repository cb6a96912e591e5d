#pragma once

#include "psn/ChunkList.h"
#include "psn/DataTrackerChunk.h"

namespace psn {

// The trackers of a DATA packet, each received one recycled from a ring of 128.
class DataTrackerListChunk : public ChunkList<DataTrackerChunk, 128> {
public:
    static constexpr std::uint16_t DEFAULT_ID = 1;
    using ChunkList::ChunkList;

    // Write one field of the tracker of `trackerId`, attaching the tracker first when the list
    // lacks it (TOO_MANY_CHUNKS at 256 trackers).
    int createPosChunk(std::uint16_t trackerId, float x, float y, float z);
    int createSpeedChunk(std::uint16_t trackerId, float x, float y, float z);
    int createOriChunk(std::uint16_t trackerId, float x, float y, float z);
    int createValidityChunk(std::uint16_t trackerId, float validity);
    int createAccelChunk(std::uint16_t trackerId, float x, float y, float z);
    int createTrgtPosChunk(std::uint16_t trackerId, float x, float y, float z);
    int createTimestampChunk(std::uint16_t trackerId, std::uint64_t timestamp);

    std::uint16_t defaultId() const override { return DEFAULT_ID; }
    std::string packetName() const override { return "PSN_DATA_TRACKER_LIST"; }

private:
    template <class Create>
    int withTracker(std::uint16_t trackerId, Create&& create)
    {
        DataTrackerChunk* tracker = nullptr;
        const auto result = getOrMake(trackerId, tracker);
        return result == OK ? create(*tracker) : result;
    }
};

} // namespace psn
