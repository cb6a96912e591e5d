#pragma once

#include "psn/DataPacketChunk.h"
#include "psn/FieldUsage.h"
#include "psn/TPacketBuilder.h"

#include <array>
#include <map>
#include <unordered_map>

namespace psn {

// DATA frames: the fields each tracker uses, with their latest values. The tracker chunks live
// from frame to frame and are only rewritten. In optimised mode a tracker goes out in the
// `optimizedMinimalSend` frames after its last change, and every tracker after `forceAllSend`.
class DataPacketBuilder : public TPacketBuilder<DataPacketChunk, DataPacketHeaderChunk, DataTrackerChunk> {
public:
    static constexpr std::uint8_t DEFAULT_OPTIMIZED_MINIMAL_SEND = 8;

    struct Tracker {
        FieldUsage fields;
        FieldUsage changedFields;
        FieldUsage removedFields;
        std::array<float, 3> pos {};
        std::array<float, 3> speed {};
        std::array<float, 3> ori {};
        std::array<float, 3> accel {};
        std::array<float, 3> trgtPos {};
        float status = 0;
        std::uint64_t timestamp = 0;
        std::uint8_t sendsLeft = 0;
    };

    // Every call counts as a change; an unknown id makes its tracker.
    void setDataPos(std::uint16_t trackerId, float x, float y, float z);
    void setDataSpeed(std::uint16_t trackerId, float x, float y, float z);
    void setDataOri(std::uint16_t trackerId, float x, float y, float z);
    void setDataAccel(std::uint16_t trackerId, float x, float y, float z);
    void setDataTrgtPos(std::uint16_t trackerId, float x, float y, float z);
    void setDataStatus(std::uint16_t trackerId, float status);
    void setDataTimestamp(std::uint16_t trackerId, std::uint64_t timestamp);
    void removeDataPos(std::uint16_t trackerId);
    void removeDataSpeed(std::uint16_t trackerId);
    void removeDataOri(std::uint16_t trackerId);
    void removeDataAccel(std::uint16_t trackerId);
    void removeDataTrgtPos(std::uint16_t trackerId);
    void removeDataStatus(std::uint16_t trackerId);
    void removeDataTimestamp(std::uint16_t trackerId);

    bool optimizedSend() const { return _optimizedSend; }
    void setOptimizedSend(bool optimized) { _optimizedSend = optimized; }
    std::uint8_t optimizedMinimalSend() const { return _optimizedMinimalSend; }
    // Applies from the next field change on.
    void setOptimizedMinimalSend(std::uint8_t sends) { _optimizedMinimalSend = sends; }
    void forceAllSend() { _forceAll = true; }
    void clearTrackers();

    const std::unordered_map<std::uint16_t, Tracker>& trackers() const { return _trackers; }

    bool shouldCreateAnyPackets() const override;
    bool isChunkValidForBuild(const DataTrackerChunk& chunk) override;
    DataPacketChunk* makePacket() override;
    bool update(std::uint64_t timestamp) override;

private:
    Tracker& changed(std::uint16_t trackerId, Field field);
    void removed(std::uint16_t trackerId, Field field);
    void updateDataChunks();
    void createNewField(Tracker& tracker, DataTrackerChunk& chunk);
    void removeUnusedField(Tracker& tracker, std::uint16_t trackerId, DataTrackerChunk* chunk);
    void removeTrackerIfNoField(const Tracker& tracker, std::uint16_t trackerId);
    void updateTrackerToRemove();
    void recyclePackets();

    std::map<std::uint16_t, std::shared_ptr<DataTrackerChunk>> _chunks;
    std::unordered_map<std::uint16_t, Tracker> _trackers;
    // Packets of earlier frames with their tracker lists emptied: a frame of the same size
    // rebuilds without allocating.
    Packets _sparePackets;
    bool _dataChanged = false;
    bool _dataRemoved = false;
    bool _sendNeeded = false;
    std::uint8_t _optimizedMinimalSend = DEFAULT_OPTIMIZED_MINIMAL_SEND;
    bool _optimizedSend = false;
    bool _forceAll = false;
    bool _changedAtLastRebuild = false;
};

} // namespace psn
