#pragma once

#include "psn/DataTrackerFieldChunk.h"
#include "psn/TypedChild.h"

#include <tuple>

namespace psn {

// One tracker of a DATA packet (its id is the tracker id) with up to seven value fields, each a
// typed member with its own cache, so re-reading and re-creating fields reuses their chunks.
class DataTrackerChunk : public Chunk {
public:
    explicit DataTrackerChunk(std::uint16_t trackerId = 0);
    DataTrackerChunk(std::uint16_t id, std::uint16_t dataLen, bool hasSubChunk);
    // All seven fields: position, speed, orientation (x, y, z each), validity, acceleration,
    // target position (x, y, z each), then the timestamp.
    DataTrackerChunk(std::uint16_t trackerId, float posX, float posY, float posZ, float speedX, float speedY,
        float speedZ, float oriX, float oriY, float oriZ, float validity, float accelX, float accelY, float accelZ,
        float trgtPosX, float trgtPosY, float trgtPosZ, std::uint64_t timestamp);

    DataTrackerPosChunk* dataTrackerPosChunk() const { return field<DataTrackerPosChunk>().get(); }
    DataTrackerSpeedChunk* dataTrackerSpeedChunk() const { return field<DataTrackerSpeedChunk>().get(); }
    DataTrackerOriChunk* dataTrackerOriChunk() const { return field<DataTrackerOriChunk>().get(); }
    DataTrackerStatusChunk* dataTrackerStatusChunk() const { return field<DataTrackerStatusChunk>().get(); }
    DataTrackerAccelChunk* dataTrackerAccelChunk() const { return field<DataTrackerAccelChunk>().get(); }
    DataTrackerTrgtPosChunk* dataTrackerTrgtPosChunk() const { return field<DataTrackerTrgtPosChunk>().get(); }
    DataTrackerTimestampChunk* dataTrackerTimestampChunk() const { return field<DataTrackerTimestampChunk>().get(); }
    const std::shared_ptr<DataTrackerPosChunk>& dataTrackerPosChunkShared() const;
    const std::shared_ptr<DataTrackerSpeedChunk>& dataTrackerSpeedChunkShared() const;
    const std::shared_ptr<DataTrackerOriChunk>& dataTrackerOriChunkShared() const;
    const std::shared_ptr<DataTrackerStatusChunk>& dataTrackerStatusChunkShared() const;
    const std::shared_ptr<DataTrackerAccelChunk>& dataTrackerAccelChunkShared() const;
    const std::shared_ptr<DataTrackerTrgtPosChunk>& dataTrackerTrgtPosChunkShared() const;
    const std::shared_ptr<DataTrackerTimestampChunk>& dataTrackerTimestampChunkShared() const;

    // An empty pointer removes the field.
    void setDataTrackerPosChunk(std::shared_ptr<DataTrackerPosChunk> chunk);
    void setDataTrackerSpeedChunk(std::shared_ptr<DataTrackerSpeedChunk> chunk);
    void setDataTrackerOriChunk(std::shared_ptr<DataTrackerOriChunk> chunk);
    void setDataTrackerStatusChunk(std::shared_ptr<DataTrackerStatusChunk> chunk);
    void setDataTrackerAccelChunk(std::shared_ptr<DataTrackerAccelChunk> chunk);
    void setDataTrackerTrgtPosChunk(std::shared_ptr<DataTrackerTrgtPosChunk> chunk);
    void setDataTrackerTimestampChunk(std::shared_ptr<DataTrackerTimestampChunk> chunk);

    int removeDataTrackerPosChunk();
    int removeDataTrackerSpeedChunk();
    int removeDataTrackerOriChunk();
    int removeDataTrackerValidityChunk();
    int removeDataTrackerAccelChunk();
    int removeDataTrackerTrgtPosChunk();
    int removeDataTrackerTimestampChunk();

    // Writes the field in place (even when others share it) or makes it.
    int createPos(float x, float y, float z);
    int createSpeed(float x, float y, float z);
    int createOri(float x, float y, float z);
    int createStatus(float validity);
    int createAccel(float x, float y, float z);
    int createTrgtPos(float x, float y, float z);
    int createTimestamp(std::uint64_t timestamp);

    using Chunk::isEquals;
    // The seven fields' values, in member order; both empty counts as equal.
    bool isEquals(const DataTrackerChunk* other, bool withStructure) const;

    using Chunk::reset;
    void reset() override;
    std::string packetName() const override { return "PSN_DATA_TRACKER"; }

protected:
    void onRemoveChunk(Chunk* removed) override;
    std::shared_ptr<Chunk> inflateFromId(std::uint16_t id, std::uint16_t dataLen, bool hasSubChunk) override;

private:
    using Fields = std::tuple<TypedChild<DataTrackerPosChunk>, TypedChild<DataTrackerSpeedChunk>,
        TypedChild<DataTrackerOriChunk>, TypedChild<DataTrackerStatusChunk>, TypedChild<DataTrackerAccelChunk>,
        TypedChild<DataTrackerTrgtPosChunk>, TypedChild<DataTrackerTimestampChunk>>;

    template <class T>
    const TypedChild<T>& field() const { return std::get<TypedChild<T>>(_fields); }
    template <class T>
    TypedChild<T>& field() { return std::get<TypedChild<T>>(_fields); }
    template <class F>
    void forEachField(F&& f) { std::apply([&](auto&... fields) { (f(fields), ...); }, _fields); }

    Fields _fields;
};

} // namespace psn
