#include "psn/DataPacketChunk.h"

#include "psn/ValueComparison.h"

namespace psn {

DataPacketChunk::DataPacketChunk(std::uint16_t id)
    : Chunk(id)
{
}

DataPacketChunk::DataPacketChunk(std::uint16_t id, std::uint16_t dataLen, bool hasSubChunk)
    : Chunk(id, dataLen, hasSubChunk)
{
}

DataTrackerChunk* DataPacketChunk::dataTracker(std::uint16_t trackerId) const
{
    const auto* list = _trackerList.get();
    return list ? list->find(trackerId) : nullptr;
}

void DataPacketChunk::setDataPacketHeaderChunk(std::shared_ptr<DataPacketHeaderChunk> header)
{
    _header.set(*this, std::move(header));
}

void DataPacketChunk::setPacketHeaderChunk(std::shared_ptr<DataPacketHeaderChunk> header)
{
    setDataPacketHeaderChunk(std::move(header));
}

void DataPacketChunk::setDataTrackerListChunk(std::shared_ptr<DataTrackerListChunk> list)
{
    _trackerList.set(*this, std::move(list));
}

int DataPacketChunk::createHeader(std::uint64_t timestamp, std::uint8_t versionHigh, std::uint8_t versionLow,
    std::uint8_t frameId, std::uint8_t framePacketCount)
{
    _header.create(*this, timestamp, versionHigh, versionLow, frameId, framePacketCount);
    return OK;
}

int DataPacketChunk::createTrackerList()
{
    _trackerList.create(*this);
    return OK;
}

DataTrackerListChunk* DataPacketChunk::getOrCreateDataTrackerListChunk()
{
    if (!_trackerList.get())
        createTrackerList();
    return _trackerList.get();
}

int DataPacketChunk::createTrackerPos(std::uint16_t trackerId, float x, float y, float z)
{
    return getOrCreateDataTrackerListChunk()->createPosChunk(trackerId, x, y, z);
}

int DataPacketChunk::createTrackerSpeed(std::uint16_t trackerId, float x, float y, float z)
{
    return getOrCreateDataTrackerListChunk()->createSpeedChunk(trackerId, x, y, z);
}

int DataPacketChunk::createTrackerOri(std::uint16_t trackerId, float x, float y, float z)
{
    return getOrCreateDataTrackerListChunk()->createOriChunk(trackerId, x, y, z);
}

int DataPacketChunk::createTrackerStatus(std::uint16_t trackerId, float validity)
{
    return getOrCreateDataTrackerListChunk()->createValidityChunk(trackerId, validity);
}

int DataPacketChunk::createTrackerAccel(std::uint16_t trackerId, float x, float y, float z)
{
    return getOrCreateDataTrackerListChunk()->createAccelChunk(trackerId, x, y, z);
}

int DataPacketChunk::createTrackerTrgtPos(std::uint16_t trackerId, float x, float y, float z)
{
    return getOrCreateDataTrackerListChunk()->createTrgtPosChunk(trackerId, x, y, z);
}

int DataPacketChunk::createTrackerTimestamp(std::uint16_t trackerId, std::uint64_t timestamp)
{
    return getOrCreateDataTrackerListChunk()->createTimestampChunk(trackerId, timestamp);
}

int DataPacketChunk::insertTracker(std::uint16_t trackerId, std::shared_ptr<DataTrackerChunk> tracker)
{
    return getOrCreateDataTrackerListChunk()->insert(trackerId, std::move(tracker));
}

bool DataPacketChunk::isEquals(const DataPacketChunk* other, bool withStructure) const
{
    if (!other || (withStructure && !Chunk::isEquals(other)))
        return false;
    return compare::bothOrNeither(_header.get(), other->_header.get(),
               [](const auto& mine, const auto& theirs) { return mine.isEquals(&theirs, false); })
        && compare::sameChildren(_trackerList.get(), other->_trackerList.get());
}

void DataPacketChunk::reset()
{
    _header.clear();
    _trackerList.clear();
    Chunk::reset();
}

void DataPacketChunk::onRemoveChunk(Chunk* removed)
{
    if (!notifiesOnRemove())
        return;
    _header.forget(removed);
    _trackerList.forget(removed);
}

std::shared_ptr<Chunk> DataPacketChunk::inflateFromId(std::uint16_t id, std::uint16_t dataLen, bool hasSubChunk)
{
    switch (id) {
    case DataPacketHeaderChunk::DEFAULT_ID:
        return _header.inflate(*this, id, dataLen, hasSubChunk);
    case DataTrackerListChunk::DEFAULT_ID:
        return _trackerList.inflate(*this, id, dataLen, hasSubChunk);
    default:
        return Chunk::inflateFromId(id, dataLen, hasSubChunk);
    }
}

} // namespace psn
