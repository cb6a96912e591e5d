#pragma once

#include "psn/InfoTrackerNameChunk.h"
#include "psn/TypedChild.h"

namespace psn {

// One tracker of an INFO packet (its id is the tracker id), holding the tracker's name.
class InfoTrackerChunk : public Chunk {
public:
    explicit InfoTrackerChunk(std::uint16_t id = 0);
    InfoTrackerChunk(std::uint16_t id, std::uint16_t dataLen, bool hasSubChunk);
    InfoTrackerChunk(std::uint16_t id, const std::string& name);

    InfoTrackerNameChunk* infoTrackerNameChunk() const { return _name.get(); }
    const std::shared_ptr<InfoTrackerNameChunk>& infoTrackerNameChunkShared() const { return _name.shared(); }
    void setInfoTrackerNameChunk(std::shared_ptr<InfoTrackerNameChunk> name);
    int createTrackerName(const std::string& name);

    using Chunk::isEquals;
    // The names' texts, or both without a name.
    bool isEquals(const InfoTrackerChunk* other, bool withStructure) const;

    using Chunk::reset;
    void reset() override;
    std::string packetName() const override { return "PSN_INFO_TRACKER"; }

protected:
    void onRemoveChunk(Chunk* removed) override;
    std::shared_ptr<Chunk> inflateFromId(std::uint16_t id, std::uint16_t dataLen, bool hasSubChunk) override;

private:
    TypedChild<InfoTrackerNameChunk> _name;
};

} // namespace psn
