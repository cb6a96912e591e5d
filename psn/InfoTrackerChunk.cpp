/*
 * Holds the name of one INFO tracker in a typed slot, filled by code through createTrackerName or,
 * on reading, through inflateFromId. Reset and removal keep the slot in step with the base class.
 */
#include "psn/InfoTrackerChunk.h"

#include "psn/ValueComparison.h"

namespace psn {

InfoTrackerChunk::InfoTrackerChunk(std::uint16_t id)
    : Chunk(id)
{
}

InfoTrackerChunk::InfoTrackerChunk(std::uint16_t id, std::uint16_t dataLen, bool hasSubChunk)
    : Chunk(id, dataLen, hasSubChunk)
{
}

InfoTrackerChunk::InfoTrackerChunk(std::uint16_t id, const std::string& name)
    : Chunk(id)
{
    createTrackerName(name);
}

void InfoTrackerChunk::setInfoTrackerNameChunk(std::shared_ptr<InfoTrackerNameChunk> name)
{
    _name.set(*this, std::move(name));
}

int InfoTrackerChunk::createTrackerName(const std::string& name)
{
    _name.create(*this, name);
    return OK;
}

bool InfoTrackerChunk::isEquals(const InfoTrackerChunk* other, bool withStructure) const
{
    // Without `withStructure` the tracker ids play no part, so trackers 3 and 9 with the same name
    // are equal.
    if (!other || (withStructure && !Chunk::isEquals(other)))
        return false;
    return compare::bothOrNeither(
        _name.get(), other->_name.get(), [](const auto& mine, const auto& theirs) { return mine.isEquals(&theirs, false); });
}

void InfoTrackerChunk::reset()
{
    // The slot is a member of this class, so it is cleared here in addition to the base reset.
    _name.clear();
    Chunk::reset();
}

void InfoTrackerChunk::onRemoveChunk(Chunk* removed)
{
    if (notifiesOnRemove())
        _name.forget(removed);
}

std::shared_ptr<Chunk> InfoTrackerChunk::inflateFromId(std::uint16_t id, std::uint16_t dataLen, bool hasSubChunk)
{
    // A tracker knows one kind of sub-chunk, its name; other ids go to the base class.
    if (id == InfoTrackerNameChunk::DEFAULT_ID)
        return _name.inflate(*this, id, dataLen, hasSubChunk);
    return Chunk::inflateFromId(id, dataLen, hasSubChunk);
}

} // namespace psn
