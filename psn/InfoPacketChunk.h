#pragma once

#include "psn/InfoPacketHeaderChunk.h"
#include "psn/InfoSystemNameChunk.h"
#include "psn/InfoTrackerListChunk.h"
#include "psn/TypedChild.h"

namespace psn {

// The INFO packet (id 0x6756): packet header (0), system name (1) and tracker list (2), whose
// trackers carry their names. Received packets reuse their children (a cache per kind, the
// list's ring) as long as no reader holds them.
class InfoPacketChunk : public Chunk {
public:
    static constexpr std::uint16_t DEFAULT_ID = 0x6756;

    explicit InfoPacketChunk(std::uint16_t id = DEFAULT_ID);
    InfoPacketChunk(std::uint16_t id, std::uint16_t dataLen, bool hasSubChunk);

    InfoPacketHeaderChunk* infoPacketHeaderChunk() const { return _header.get(); }
    InfoSystemNameChunk* infoSystemNameChunk() const { return _systemName.get(); }
    InfoTrackerListChunk* infoTrackerListChunk() const { return _trackerList.get(); }
    const std::shared_ptr<InfoPacketHeaderChunk>& infoPacketHeaderChunkShared() const { return _header.shared(); }
    const std::shared_ptr<InfoSystemNameChunk>& infoSystemNameChunkShared() const { return _systemName.shared(); }
    const std::shared_ptr<InfoTrackerListChunk>& infoTrackerListChunkShared() const { return _trackerList.shared(); }
    InfoTrackerChunk* infoTracker(std::uint16_t trackerId) const;

    void setInfoPacketHeaderChunk(std::shared_ptr<InfoPacketHeaderChunk> header);
    void setPacketHeaderChunk(std::shared_ptr<InfoPacketHeaderChunk> header);
    void setInfoSystemNameChunk(std::shared_ptr<InfoSystemNameChunk> name);
    void setInfoTrackerListChunk(std::shared_ptr<InfoTrackerListChunk> list);

    int createHeader(std::uint64_t timestamp, std::uint8_t versionHigh, std::uint8_t versionLow, std::uint8_t frameId,
        std::uint8_t framePacketCount);
    int createSystemName(const std::string& name);
    // Empties the list when there is one.
    int createTrackerList();
    int createTrackerListIfNotPresent();
    int createTracker(std::uint16_t trackerId, const std::string& name);
    int insertTracker(std::uint16_t trackerId, std::shared_ptr<InfoTrackerChunk> tracker);

    using Chunk::isEquals;
    // Header values, system name text, and the trackers' names in ascending id order (the ids
    // themselves only with `withStructure`).
    bool isEquals(const InfoPacketChunk* other, bool withStructure) const;

    using Chunk::reset;
    void reset() override;
    std::uint16_t defaultId() const override { return DEFAULT_ID; }
    std::string packetName() const override { return "PSN_INFO_PACKET"; }

protected:
    void onRemoveChunk(Chunk* removed) override;
    std::shared_ptr<Chunk> inflateFromId(std::uint16_t id, std::uint16_t dataLen, bool hasSubChunk) override;

private:
    TypedChild<InfoPacketHeaderChunk> _header;
    TypedChild<InfoSystemNameChunk> _systemName;
    TypedChild<InfoTrackerListChunk> _trackerList;
};

using SharedInfoPacketChunk = std::shared_ptr<InfoPacketChunk>;

} // namespace psn
