#include "psn/DataPacketBuilder.h"

namespace psn {

DataPacketBuilder::Tracker& DataPacketBuilder::changed(std::uint16_t trackerId, Field field)
{
    auto& tracker = _trackers[trackerId];
    _dataChanged = true;
    _sendNeeded = true;
    tracker.fields.set(field);
    tracker.changedFields.set(field);
    tracker.sendsLeft = _optimizedMinimalSend;
    return tracker;
}

void DataPacketBuilder::removed(std::uint16_t trackerId, Field field)
{
    auto& tracker = _trackers[trackerId];
    _dataRemoved = true;
    _sendNeeded = true;
    tracker.removedFields.set(field);
    tracker.fields.clear(field);
}

void DataPacketBuilder::setDataPos(std::uint16_t trackerId, float x, float y, float z)
{
    changed(trackerId, Field::Position).pos = { x, y, z };
}

void DataPacketBuilder::setDataSpeed(std::uint16_t trackerId, float x, float y, float z)
{
    changed(trackerId, Field::Speed).speed = { x, y, z };
}

void DataPacketBuilder::setDataOri(std::uint16_t trackerId, float x, float y, float z)
{
    changed(trackerId, Field::Orientation).ori = { x, y, z };
}

void DataPacketBuilder::setDataAccel(std::uint16_t trackerId, float x, float y, float z)
{
    changed(trackerId, Field::Acceleration).accel = { x, y, z };
}

void DataPacketBuilder::setDataTrgtPos(std::uint16_t trackerId, float x, float y, float z)
{
    changed(trackerId, Field::TargetPosition).trgtPos = { x, y, z };
}

void DataPacketBuilder::setDataStatus(std::uint16_t trackerId, float status)
{
    changed(trackerId, Field::Status).status = status;
}

void DataPacketBuilder::setDataTimestamp(std::uint16_t trackerId, std::uint64_t timestamp)
{
    changed(trackerId, Field::Timestamp).timestamp = timestamp;
}

void DataPacketBuilder::removeDataPos(std::uint16_t trackerId) { removed(trackerId, Field::Position); }
void DataPacketBuilder::removeDataSpeed(std::uint16_t trackerId) { removed(trackerId, Field::Speed); }
void DataPacketBuilder::removeDataOri(std::uint16_t trackerId) { removed(trackerId, Field::Orientation); }
void DataPacketBuilder::removeDataAccel(std::uint16_t trackerId) { removed(trackerId, Field::Acceleration); }
void DataPacketBuilder::removeDataTrgtPos(std::uint16_t trackerId) { removed(trackerId, Field::TargetPosition); }
void DataPacketBuilder::removeDataStatus(std::uint16_t trackerId) { removed(trackerId, Field::Status); }
void DataPacketBuilder::removeDataTimestamp(std::uint16_t trackerId) { removed(trackerId, Field::Timestamp); }

void DataPacketBuilder::clearTrackers()
{
    _chunks.clear();
    _trackers.clear();
    _trackersToRemove.clear();
}

bool DataPacketBuilder::shouldCreateAnyPackets() const
{
    if (_chunks.empty())
        return false;
    return !_optimizedSend || _changedAtLastRebuild || _forceAll;
}

bool DataPacketBuilder::isChunkValidForBuild(const DataTrackerChunk& chunk)
{
    if (chunk.getSubChunkCount() == 0)
        return false;
    if (!_optimizedSend || _forceAll)
        return true;
    const auto it = _trackers.find(chunk.id());
    if (it == _trackers.end() || it->second.sendsLeft == 0)
        return false;
    if (--it->second.sendsLeft > 0)
        _sendNeeded = true;
    return true;
}

DataPacketChunk* DataPacketBuilder::makePacket()
{
    if (_sparePackets.empty() || _packets.size() >= MAX_PACKETS) {
        auto* packet = TPacketBuilder::makePacket();
        if (packet)
            packet->createTrackerList();
        return packet;
    }
    _packets.push_back(std::move(_sparePackets.back()));
    _sparePackets.pop_back();
    return _packets.back().get();
}

// Each spare keeps the shared header and an empty tracker list with its storage.
void DataPacketBuilder::recyclePackets()
{
    for (auto& packet : _packets) {
        packet->createTrackerList();
        _sparePackets.push_back(std::move(packet));
    }
    dropPackets();
}

bool DataPacketBuilder::update(std::uint64_t timestamp)
{
    frameStep(timestamp);
    updateDataChunks();
    updateTrackerToRemove();
    if (_optimizedSend && !_forceAll && !_sendNeeded && !_rebuildRequest) {
        recyclePackets();
        return true;
    }
    _changedAtLastRebuild = _sendNeeded;
    _sendNeeded = false;
    recyclePackets();
    _rebuildRequest = false;
    const bool packed = shouldCreateAnyPackets() ? pack(_chunks) : true;
    _forceAll = false;
    return packed;
}

void DataPacketBuilder::updateDataChunks()
{
    if (!_dataChanged && !_dataRemoved)
        return;
    _dataChanged = false;
    _dataRemoved = false;
    for (auto& [id, tracker] : _trackers) {
        if (!tracker.changedFields.any() && !tracker.removedFields.any())
            continue;
        auto chunk = _chunks.find(id);
        if (chunk == _chunks.end() && (tracker.changedFields & tracker.fields).any())
            chunk = _chunks.emplace(id, std::make_shared<DataTrackerChunk>(id)).first;
        DataTrackerChunk* trackerChunk = chunk == _chunks.end() ? nullptr : chunk->second.get();
        if (trackerChunk)
            createNewField(tracker, *trackerChunk);
        tracker.changedFields = FieldUsage();
        removeUnusedField(tracker, id, trackerChunk);
    }
}

void DataPacketBuilder::createNewField(Tracker& tracker, DataTrackerChunk& chunk)
{
    const auto written = tracker.changedFields & tracker.fields;
    if (written.test(Field::Position))
        chunk.createPos(tracker.pos[0], tracker.pos[1], tracker.pos[2]);
    if (written.test(Field::Speed))
        chunk.createSpeed(tracker.speed[0], tracker.speed[1], tracker.speed[2]);
    if (written.test(Field::Orientation))
        chunk.createOri(tracker.ori[0], tracker.ori[1], tracker.ori[2]);
    if (written.test(Field::Status))
        chunk.createStatus(tracker.status);
    if (written.test(Field::Acceleration))
        chunk.createAccel(tracker.accel[0], tracker.accel[1], tracker.accel[2]);
    if (written.test(Field::TargetPosition))
        chunk.createTrgtPos(tracker.trgtPos[0], tracker.trgtPos[1], tracker.trgtPos[2]);
    if (written.test(Field::Timestamp))
        chunk.createTimestamp(tracker.timestamp);
}

void DataPacketBuilder::removeUnusedField(Tracker& tracker, std::uint16_t trackerId, DataTrackerChunk* chunk)
{
    if (!tracker.removedFields.any())
        return;
    const auto dropped = [&](Field field) { return tracker.removedFields.test(field) && !tracker.fields.test(field); };
    if (chunk) {
        if (dropped(Field::Position))
            chunk->removeDataTrackerPosChunk();
        if (dropped(Field::Speed))
            chunk->removeDataTrackerSpeedChunk();
        if (dropped(Field::Orientation))
            chunk->removeDataTrackerOriChunk();
        if (dropped(Field::Status))
            chunk->removeDataTrackerValidityChunk();
        if (dropped(Field::Acceleration))
            chunk->removeDataTrackerAccelChunk();
        if (dropped(Field::TargetPosition))
            chunk->removeDataTrackerTrgtPosChunk();
        if (dropped(Field::Timestamp))
            chunk->removeDataTrackerTimestampChunk();
    }
    tracker.removedFields = FieldUsage();
    removeTrackerIfNoField(tracker, trackerId);
}

void DataPacketBuilder::removeTrackerIfNoField(const Tracker& tracker, std::uint16_t trackerId)
{
    if (!tracker.fields.any())
        queueRemoval(trackerId);
}

void DataPacketBuilder::updateTrackerToRemove()
{
    for (const auto id : _trackersToRemove) {
        _chunks.erase(id);
        _trackers.erase(id);
    }
    _trackersToRemove.clear();
}

} // namespace psn
