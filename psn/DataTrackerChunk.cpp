#include "psn/DataTrackerChunk.h"

#include "psn/ValueComparison.h"

namespace psn {

namespace {

template <class T>
std::shared_ptr<Chunk> inflateIf(TypedChild<T>& field, Chunk& parent, std::uint16_t id, std::uint16_t dataLen,
    bool hasSubChunk)
{
    return id == T::DEFAULT_ID ? field.inflate(parent, id, dataLen, hasSubChunk) : nullptr;
}

template <class T>
bool fieldEquals(const TypedChild<T>& mine, const TypedChild<T>& theirs)
{
    return compare::bothOrNeither(
        mine.get(), theirs.get(), [](const T& a, const T& b) { return a.isEquals(&b, false); });
}

} // namespace

DataTrackerChunk::DataTrackerChunk(std::uint16_t trackerId)
    : Chunk(trackerId)
{
}

DataTrackerChunk::DataTrackerChunk(std::uint16_t id, std::uint16_t dataLen, bool hasSubChunk)
    : Chunk(id, dataLen, hasSubChunk)
{
}

DataTrackerChunk::DataTrackerChunk(std::uint16_t trackerId, float posX, float posY, float posZ, float speedX,
    float speedY, float speedZ, float oriX, float oriY, float oriZ, float validity, float accelX, float accelY,
    float accelZ, float trgtPosX, float trgtPosY, float trgtPosZ, std::uint64_t timestamp)
    : Chunk(trackerId)
{
    createPos(posX, posY, posZ);
    createSpeed(speedX, speedY, speedZ);
    createOri(oriX, oriY, oriZ);
    createStatus(validity);
    createAccel(accelX, accelY, accelZ);
    createTrgtPos(trgtPosX, trgtPosY, trgtPosZ);
    createTimestamp(timestamp);
}

const std::shared_ptr<DataTrackerPosChunk>& DataTrackerChunk::dataTrackerPosChunkShared() const
{
    return field<DataTrackerPosChunk>().shared();
}
const std::shared_ptr<DataTrackerSpeedChunk>& DataTrackerChunk::dataTrackerSpeedChunkShared() const
{
    return field<DataTrackerSpeedChunk>().shared();
}
const std::shared_ptr<DataTrackerOriChunk>& DataTrackerChunk::dataTrackerOriChunkShared() const
{
    return field<DataTrackerOriChunk>().shared();
}
const std::shared_ptr<DataTrackerStatusChunk>& DataTrackerChunk::dataTrackerStatusChunkShared() const
{
    return field<DataTrackerStatusChunk>().shared();
}
const std::shared_ptr<DataTrackerAccelChunk>& DataTrackerChunk::dataTrackerAccelChunkShared() const
{
    return field<DataTrackerAccelChunk>().shared();
}
const std::shared_ptr<DataTrackerTrgtPosChunk>& DataTrackerChunk::dataTrackerTrgtPosChunkShared() const
{
    return field<DataTrackerTrgtPosChunk>().shared();
}
const std::shared_ptr<DataTrackerTimestampChunk>& DataTrackerChunk::dataTrackerTimestampChunkShared() const
{
    return field<DataTrackerTimestampChunk>().shared();
}

void DataTrackerChunk::setDataTrackerPosChunk(std::shared_ptr<DataTrackerPosChunk> chunk)
{
    field<DataTrackerPosChunk>().set(*this, std::move(chunk));
}
void DataTrackerChunk::setDataTrackerSpeedChunk(std::shared_ptr<DataTrackerSpeedChunk> chunk)
{
    field<DataTrackerSpeedChunk>().set(*this, std::move(chunk));
}
void DataTrackerChunk::setDataTrackerOriChunk(std::shared_ptr<DataTrackerOriChunk> chunk)
{
    field<DataTrackerOriChunk>().set(*this, std::move(chunk));
}
void DataTrackerChunk::setDataTrackerStatusChunk(std::shared_ptr<DataTrackerStatusChunk> chunk)
{
    field<DataTrackerStatusChunk>().set(*this, std::move(chunk));
}
void DataTrackerChunk::setDataTrackerAccelChunk(std::shared_ptr<DataTrackerAccelChunk> chunk)
{
    field<DataTrackerAccelChunk>().set(*this, std::move(chunk));
}
void DataTrackerChunk::setDataTrackerTrgtPosChunk(std::shared_ptr<DataTrackerTrgtPosChunk> chunk)
{
    field<DataTrackerTrgtPosChunk>().set(*this, std::move(chunk));
}
void DataTrackerChunk::setDataTrackerTimestampChunk(std::shared_ptr<DataTrackerTimestampChunk> chunk)
{
    field<DataTrackerTimestampChunk>().set(*this, std::move(chunk));
}

int DataTrackerChunk::removeDataTrackerPosChunk()
{
    setDataTrackerPosChunk(nullptr);
    return OK;
}
int DataTrackerChunk::removeDataTrackerSpeedChunk()
{
    setDataTrackerSpeedChunk(nullptr);
    return OK;
}
int DataTrackerChunk::removeDataTrackerOriChunk()
{
    setDataTrackerOriChunk(nullptr);
    return OK;
}
int DataTrackerChunk::removeDataTrackerValidityChunk()
{
    setDataTrackerStatusChunk(nullptr);
    return OK;
}
int DataTrackerChunk::removeDataTrackerAccelChunk()
{
    setDataTrackerAccelChunk(nullptr);
    return OK;
}
int DataTrackerChunk::removeDataTrackerTrgtPosChunk()
{
    setDataTrackerTrgtPosChunk(nullptr);
    return OK;
}
int DataTrackerChunk::removeDataTrackerTimestampChunk()
{
    setDataTrackerTimestampChunk(nullptr);
    return OK;
}

int DataTrackerChunk::createPos(float x, float y, float z)
{
    field<DataTrackerPosChunk>().create(*this, DataTrackerPosChunk::Values { x, y, z });
    return OK;
}
int DataTrackerChunk::createSpeed(float x, float y, float z)
{
    field<DataTrackerSpeedChunk>().create(*this, DataTrackerSpeedChunk::Values { x, y, z });
    return OK;
}
int DataTrackerChunk::createOri(float x, float y, float z)
{
    field<DataTrackerOriChunk>().create(*this, DataTrackerOriChunk::Values { x, y, z });
    return OK;
}
int DataTrackerChunk::createStatus(float validity)
{
    field<DataTrackerStatusChunk>().create(*this, DataTrackerStatusChunk::Values { validity });
    return OK;
}
int DataTrackerChunk::createAccel(float x, float y, float z)
{
    field<DataTrackerAccelChunk>().create(*this, DataTrackerAccelChunk::Values { x, y, z });
    return OK;
}
int DataTrackerChunk::createTrgtPos(float x, float y, float z)
{
    field<DataTrackerTrgtPosChunk>().create(*this, DataTrackerTrgtPosChunk::Values { x, y, z });
    return OK;
}
int DataTrackerChunk::createTimestamp(std::uint64_t timestamp)
{
    field<DataTrackerTimestampChunk>().create(*this, DataTrackerTimestampChunk::Values { timestamp });
    return OK;
}

bool DataTrackerChunk::isEquals(const DataTrackerChunk* other, bool withStructure) const
{
    if (!other || (withStructure && !Chunk::isEquals(other)))
        return false;
    return std::apply(
        [&](const auto&... mine) {
            return (fieldEquals(mine, std::get<std::decay_t<decltype(mine)>>(other->_fields)) && ...);
        },
        _fields);
}

void DataTrackerChunk::reset()
{
    forEachField([](auto& field) { field.clear(); });
    Chunk::reset();
}

void DataTrackerChunk::onRemoveChunk(Chunk* removed)
{
    if (notifiesOnRemove())
        forEachField([removed](auto& field) { field.forget(removed); });
}

std::shared_ptr<Chunk> DataTrackerChunk::inflateFromId(std::uint16_t id, std::uint16_t dataLen, bool hasSubChunk)
{
    std::shared_ptr<Chunk> child;
    forEachField([&](auto& field) {
        if (!child)
            child = inflateIf(field, *this, id, dataLen, hasSubChunk);
    });
    return child ? child : Chunk::inflateFromId(id, dataLen, hasSubChunk);
}

} // namespace psn
