/*
 * Collects changes to the system name and tracker names, and turns them into INFO packets when
 * update runs. The setters mostly queue work: names wait in _systemName and _pendingTrackerNames,
 * removals in _trackersToRemove. Update applies the queues to the long-lived chunks, drops the old
 * packets and packs new ones, or leaves the packets alone when nothing calls for a rebuild.
 * Packing depends on makePacket to prepare a packet with its tracker list and, on the first one,
 * the system name.
 */
#include "psn/InfoPacketBuilder.h"

#include <algorithm>

namespace psn {

void InfoPacketBuilder::setNewSystemName(std::string name)
{
    _systemName = std::move(name);
    _systemNameChanged = true;
}

void InfoPacketBuilder::removeSystemName()
{
    // Takes effect on the chunk at once and also cancels a name set but not yet applied, which
    // would otherwise bring the chunk back at the next update.
    _systemNameChunk.reset();
    _systemNameChanged = false;
    _packetsReset = true;
}

void InfoPacketBuilder::setStringMaxSize(std::uint16_t size)
{
    if (size == _stringMaxSize)
        return;
    _stringMaxSize = size;
    // Only a name there is gets the new maximum: a builder without one keeps sending none.
    if (_systemNameChunk)
        _systemNameChanged = true;
    for (const auto& [id, tracker] : _trackers) {
        const auto* name = tracker->infoTrackerNameChunk();
        // A name already pending is newer than the chunk's text, so it is kept. Queuing the others
        // makes update rebuild and apply the new maximum.
        if (name && !_pendingTrackerNames.count(id))
            _pendingTrackerNames.emplace(id, name->text());
    }
}

void InfoPacketBuilder::addTrackerName(std::uint16_t trackerId, std::string name)
{
    _pendingTrackerNames[trackerId] = std::move(name);
    // A tracker shown again since its removal was queued stays: the later of the two wins.
    cancelRemoval(trackerId);
}

void InfoPacketBuilder::clearTrackers()
{
    _trackers.clear();
    _pendingTrackerNames.clear();
    _trackersToRemove.clear();
    // With the trackers and both queues empty, nothing else here would tell update that the
    // existing packets are out of date.
    _packetsReset = true;
}

InfoPacketChunk* InfoPacketBuilder::makePacket()
{
    // Taken before the base call, so that it describes the packets present beforehand.
    const bool first = _packets.empty();
    auto* packet = TPacketBuilder::makePacket();
    if (!packet)
        return nullptr;
    if (!_trackers.empty())
        packet->createTrackerList();
    // The builder keeps its own reference to the chunk, so the name outlives the packets and can
    // go into the next rebuild.
    if (first && _systemNameChunk)
        packet->setInfoSystemNameChunk(_systemNameChunk);
    return packet;
}

bool InfoPacketBuilder::update(std::uint64_t timestamp)
{
    frameStep(timestamp);
    // A server removes its hidden trackers at every frame: removing one the frame no longer has
    // leaves the packets as they are.
    const bool removes = std::any_of(_trackersToRemove.begin(), _trackersToRemove.end(),
        [this](std::uint16_t id) { return _trackers.count(id) > 0; });
    const bool rebuild = !_pendingTrackerNames.empty() || removes || _systemNameChanged || _rebuildRequest
        || _packetsReset || _packets.empty();
    if (!rebuild) {
        // No queued id matches a tracker at this point, so the requests are already met and need
        // not pile up.
        _trackersToRemove.clear();
        return true;
    }
    // Names are applied before removals, so a removal still queued wins: tracker 7 named and then
    // removed before this update is created and erased again, and is not packed. The old packets
    // go before pack because makePacket adds the system name only when _packets is empty.
    updateSystemName();
    updateTrackerName();
    updateTrackerToRemove();
    dropPackets();
    _rebuildRequest = false;
    _packetsReset = false;
    return pack(_trackers);
}

void InfoPacketBuilder::updateSystemName()
{
    if (!_systemNameChanged)
        return;
    if (!_systemNameChunk)
        _systemNameChunk = std::make_shared<InfoSystemNameChunk>(InfoSystemNameChunk::DEFAULT_ID);
    // The maximum is applied along with the text because a change of size arrives through the same
    // flag.
    _systemNameChunk->setMaxSize(_stringMaxSize);
    _systemNameChunk->setText(_systemName);
    _systemNameChanged = false;
}

void InfoPacketBuilder::updateTrackerName()
{
    for (auto& [id, name] : _pendingTrackerNames) {
        // For a new id, operator[] inserts an empty pointer, which is filled straight away so that
        // _trackers holds no null entry.
        auto& tracker = _trackers[id];
        if (!tracker)
            tracker = std::make_shared<InfoTrackerChunk>(id);
        tracker->createTrackerName(name);
        // Has to follow createTrackerName, which provides the name chunk this line dereferences.
        tracker->infoTrackerNameChunk()->setMaxSize(_stringMaxSize);
    }
    _pendingTrackerNames.clear();
}

void InfoPacketBuilder::updateTrackerToRemove()
{
    for (const auto id : _trackersToRemove)
        _trackers.erase(id);
    _trackersToRemove.clear();
}

} // namespace psn
