/*
 * Keeps the header, system name and tracker list of an INFO packet in typed slots, which do the
 * attaching to this packet. Code that builds a packet fills the slots through the create and set
 * methods; when a packet is read, inflateFromId picks the slot from the sub-chunk id. Removal and
 * reset have to update the slots as well as the base class, so that the getters agree with what is
 * attached. A new kind of child therefore needs handling in reset, onRemoveChunk, inflateFromId
 * and isEquals.
 */
#include "psn/InfoPacketChunk.h"

#include "psn/ValueComparison.h"

namespace psn {

InfoPacketChunk::InfoPacketChunk(std::uint16_t id)
    : Chunk(id)
{
}

InfoPacketChunk::InfoPacketChunk(std::uint16_t id, std::uint16_t dataLen, bool hasSubChunk)
    : Chunk(id, dataLen, hasSubChunk)
{
}

// Null when the packet has no tracker list; otherwise the answer of the list's own lookup.
InfoTrackerChunk* InfoPacketChunk::infoTracker(std::uint16_t trackerId) const
{
    const auto* list = _trackerList.get();
    return list ? list->find(trackerId) : nullptr;
}

void InfoPacketChunk::setInfoPacketHeaderChunk(std::shared_ptr<InfoPacketHeaderChunk> header)
{
    _header.set(*this, std::move(header));
}

// Same effect as setInfoPacketHeaderChunk, under a name that does not mention the packet kind.
void InfoPacketChunk::setPacketHeaderChunk(std::shared_ptr<InfoPacketHeaderChunk> header)
{
    setInfoPacketHeaderChunk(std::move(header));
}

void InfoPacketChunk::setInfoSystemNameChunk(std::shared_ptr<InfoSystemNameChunk> name)
{
    _systemName.set(*this, std::move(name));
}

void InfoPacketChunk::setInfoTrackerListChunk(std::shared_ptr<InfoTrackerListChunk> list)
{
    _trackerList.set(*this, std::move(list));
}

int InfoPacketChunk::createHeader(std::uint64_t timestamp, std::uint8_t versionHigh, std::uint8_t versionLow,
    std::uint8_t frameId, std::uint8_t framePacketCount)
{
    _header.create(*this, timestamp, versionHigh, versionLow, frameId, framePacketCount);
    return OK;
}

int InfoPacketChunk::createSystemName(const std::string& name)
{
    _systemName.create(*this, name);
    return OK;
}

int InfoPacketChunk::createTrackerList()
{
    _trackerList.create(*this);
    return OK;
}

int InfoPacketChunk::createTrackerListIfNotPresent()
{
    // ALREADY_EXISTS tells the caller that the present list was left as it is, trackers included,
    // whereas createTrackerList would empty it.
    return _trackerList.get() ? ALREADY_EXISTS : createTrackerList();
}

int InfoPacketChunk::createTracker(std::uint16_t trackerId, const std::string& name)
{
    // The result is ignored on purpose: ALREADY_EXISTS is as good as OK here, since the next line
    // just needs a list to be there.
    createTrackerListIfNotPresent();
    return _trackerList.get()->createTracker(trackerId, name);
}

int InfoPacketChunk::insertTracker(std::uint16_t trackerId, std::shared_ptr<InfoTrackerChunk> tracker)
{
    createTrackerListIfNotPresent();
    // The code returned is the list's own, so a refused insertion reaches the caller; a list
    // created for it stays attached.
    return _trackerList.get()->insert(trackerId, std::move(tracker));
}

bool InfoPacketChunk::isEquals(const InfoPacketChunk* other, bool withStructure) const
{
    if (!other || (withStructure && !Chunk::isEquals(other)))
        return false;
    // The children are compared by value even with `withStructure`, as the structural part was
    // left to Chunk::isEquals above.
    const auto valuesEqual = [](const auto& mine, const auto& theirs) { return mine.isEquals(&theirs, false); };
    return compare::bothOrNeither(_header.get(), other->_header.get(), valuesEqual)
        && compare::bothOrNeither(_systemName.get(), other->_systemName.get(), valuesEqual)
        && compare::sameChildren(_trackerList.get(), other->_trackerList.get());
}

void InfoPacketChunk::reset()
{
    Chunk::reset();
    _header.clear();
    _systemName.clear();
    _trackerList.clear();
}

void InfoPacketChunk::onRemoveChunk(Chunk* removed)
{
    // The base class decides whether removals are to be reported; when they are not, the slots
    // stay untouched.
    if (!notifiesOnRemove())
        return;
    // `removed` arrives as a plain Chunk without its kind, so it is offered to the three slots in
    // turn.
    _header.forget(removed);
    _systemName.forget(removed);
    _trackerList.forget(removed);
}

std::shared_ptr<Chunk> InfoPacketChunk::inflateFromId(std::uint16_t id, std::uint16_t dataLen, bool hasSubChunk)
{
    // The id alone selects the type: 1 gives a system name and 2 a tracker list. The slot receives
    // the declared length and sub-chunk flag along with it.
    switch (id) {
    case InfoPacketHeaderChunk::DEFAULT_ID:
        return _header.inflate(*this, id, dataLen, hasSubChunk);
    case InfoSystemNameChunk::DEFAULT_ID:
        return _systemName.inflate(*this, id, dataLen, hasSubChunk);
    case InfoTrackerListChunk::DEFAULT_ID:
        return _trackerList.inflate(*this, id, dataLen, hasSubChunk);
    default:
        // Ids unknown to an INFO packet are left to the base class.
        return Chunk::inflateFromId(id, dataLen, hasSubChunk);
    }
}

} // namespace psn
