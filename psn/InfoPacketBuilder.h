#pragma once

#include "psn/InfoPacketChunk.h"
#include "psn/TPacketBuilder.h"

#include <map>
#include <string>

namespace psn {

// INFO frames: the system name (first packet only) and the tracker names. The packets of a frame
// are sent again, with a fresh header, until a name, a removal or a setting calls for a rebuild.
class InfoPacketBuilder : public TPacketBuilder<InfoPacketChunk, InfoPacketHeaderChunk, InfoTrackerChunk> {
public:
    static constexpr std::uint16_t DEFAULT_STRING_MAX_SIZE = 32;

    void setNewSystemName(std::string name);
    void removeSystemName();
    std::uint16_t stringMaxSize() const { return _stringMaxSize; }
    // Every name goes out again with the new maximum at the next update.
    void setStringMaxSize(std::uint16_t size);
    // Rebuilds the next frame even when the tracker already has that name; a removal of the
    // tracker queued before it is dropped.
    void addTrackerName(std::uint16_t trackerId, std::string name);
    void clearTrackers();

    // Trackers by id; packed in this order.
    const std::map<std::uint16_t, std::shared_ptr<InfoTrackerChunk>>& trackers() const { return _trackers; }

    InfoPacketChunk* makePacket() override;
    bool update(std::uint64_t timestamp) override;

private:
    void updateSystemName();
    void updateTrackerName();
    void updateTrackerToRemove();

    std::shared_ptr<InfoSystemNameChunk> _systemNameChunk;
    std::map<std::uint16_t, std::shared_ptr<InfoTrackerChunk>> _trackers;
    std::uint16_t _stringMaxSize = DEFAULT_STRING_MAX_SIZE;
    std::string _systemName;
    bool _systemNameChanged = false;
    std::map<std::uint16_t, std::string> _pendingTrackerNames;
    bool _packetsReset = false;
};

} // namespace psn
