#pragma once

#include "psn/DataPacketHeaderChunk.h"
#include "psn/DataTrackerListChunk.h"
#include "psn/TypedChild.h"

namespace psn {

// The DATA packet (id 0x6755): packet header (0) and tracker list (1). Received packets reuse
// their children (a cache per kind, the list's ring, the trackers' field caches) as long as no
// reader holds them.
class DataPacketChunk : public Chunk {
public:
    static constexpr std::uint16_t DEFAULT_ID = 0x6755;

    explicit DataPacketChunk(std::uint16_t id = DEFAULT_ID);
    DataPacketChunk(std::uint16_t id, std::uint16_t dataLen, bool hasSubChunk);

    DataPacketHeaderChunk* dataPacketHeaderChunk() const { return _header.get(); }
    DataTrackerListChunk* dataTrackerListChunk() const { return _trackerList.get(); }
    const std::shared_ptr<DataPacketHeaderChunk>& dataPacketHeaderChunkShared() const { return _header.shared(); }
    const std::shared_ptr<DataTrackerListChunk>& dataTrackerListChunkShared() const { return _trackerList.shared(); }
    DataTrackerChunk* dataTracker(std::uint16_t trackerId) const;

    // An empty pointer removes.
    void setDataPacketHeaderChunk(std::shared_ptr<DataPacketHeaderChunk> header);
    void setPacketHeaderChunk(std::shared_ptr<DataPacketHeaderChunk> header);
    void setDataTrackerListChunk(std::shared_ptr<DataTrackerListChunk> list);

    int createHeader(std::uint64_t timestamp, std::uint8_t versionHigh, std::uint8_t versionLow, std::uint8_t frameId,
        std::uint8_t framePacketCount);
    // Empties the list when there is one.
    int createTrackerList();
    DataTrackerListChunk* getOrCreateDataTrackerListChunk();

    int createTrackerPos(std::uint16_t trackerId, float x, float y, float z);
    int createTrackerSpeed(std::uint16_t trackerId, float x, float y, float z);
    int createTrackerOri(std::uint16_t trackerId, float x, float y, float z);
    int createTrackerStatus(std::uint16_t trackerId, float validity);
    int createTrackerAccel(std::uint16_t trackerId, float x, float y, float z);
    int createTrackerTrgtPos(std::uint16_t trackerId, float x, float y, float z);
    int createTrackerTimestamp(std::uint16_t trackerId, std::uint64_t timestamp);
    // Attaches the tracker itself, shared, not copied.
    int insertTracker(std::uint16_t trackerId, std::shared_ptr<DataTrackerChunk> tracker);

    using Chunk::isEquals;
    // Header values and the trackers' fields in ascending id order (the ids themselves only
    // with `withStructure`).
    bool isEquals(const DataPacketChunk* other, bool withStructure) const;

    using Chunk::reset;
    void reset() override;
    std::uint16_t defaultId() const override { return DEFAULT_ID; }
    std::string packetName() const override { return "PSN_DATA_PACKET"; }

protected:
    void onRemoveChunk(Chunk* removed) override;
    std::shared_ptr<Chunk> inflateFromId(std::uint16_t id, std::uint16_t dataLen, bool hasSubChunk) override;

private:
    TypedChild<DataPacketHeaderChunk> _header;
    TypedChild<DataTrackerListChunk> _trackerList;
};

using SharedDataPacketChunk = std::shared_ptr<DataPacketChunk>;

} // namespace psn
