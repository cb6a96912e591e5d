/*
 * Looks up or makes a tracker by id, then names it.
 */
#include "psn/InfoTrackerListChunk.h"

namespace psn {

int InfoTrackerListChunk::createTracker(std::uint16_t trackerId, const std::string& name)
{
    InfoTrackerChunk* tracker = nullptr;
    const auto result = getOrMake(trackerId, tracker);
    // `tracker` is dereferenced only on OK; any other result is returned unchanged.
    return result == OK ? tracker->createTrackerName(name) : result;
}

} // namespace psn
