/*
 * Sets single fields of a tracker addressed by its id. The methods share one path: withTracker
 * finds or attaches the tracker, then runs the given lambda on it and returns the lambda's result.
 * When no tracker can be had, its error code is returned and the lambda does not run.
 */
#include "psn/DataTrackerListChunk.h"

namespace psn {

int DataTrackerListChunk::createPosChunk(std::uint16_t trackerId, float x, float y, float z)
{
    // Capturing by reference is fine because withTracker runs the lambda before it returns.
    return withTracker(trackerId, [&](DataTrackerChunk& tracker) { return tracker.createPos(x, y, z); });
}

int DataTrackerListChunk::createSpeedChunk(std::uint16_t trackerId, float x, float y, float z)
{
    return withTracker(trackerId, [&](DataTrackerChunk& tracker) { return tracker.createSpeed(x, y, z); });
}

int DataTrackerListChunk::createOriChunk(std::uint16_t trackerId, float x, float y, float z)
{
    return withTracker(trackerId, [&](DataTrackerChunk& tracker) { return tracker.createOri(x, y, z); });
}

int DataTrackerListChunk::createValidityChunk(std::uint16_t trackerId, float validity)
{
    // The validity is stored as the tracker's status field, the chunk whose dump label is
    // "validity : ".
    return withTracker(trackerId, [&](DataTrackerChunk& tracker) { return tracker.createStatus(validity); });
}

int DataTrackerListChunk::createAccelChunk(std::uint16_t trackerId, float x, float y, float z)
{
    return withTracker(trackerId, [&](DataTrackerChunk& tracker) { return tracker.createAccel(x, y, z); });
}

int DataTrackerListChunk::createTrgtPosChunk(std::uint16_t trackerId, float x, float y, float z)
{
    return withTracker(trackerId, [&](DataTrackerChunk& tracker) { return tracker.createTrgtPos(x, y, z); });
}

int DataTrackerListChunk::createTimestampChunk(std::uint16_t trackerId, std::uint64_t timestamp)
{
    return withTracker(trackerId, [&](DataTrackerChunk& tracker) { return tracker.createTimestamp(timestamp); });
}

} // namespace psn
