/*
 * Estimates the frame rate of one camera by walking a player over the index entries between two
 * positions, adding up the frames listed there and dividing by the span in seconds. Only the index
 * entries are looked at for the count. The walk moves the player, so its position is saved before
 * and put back after, even when the walk throws.
 */
#include "lumivexio/PlayerUtils.h"

#include "lumivexio/Player.h"
#include "lumivexio/RecordWalk.h"

#include <fmt/format.h>
#include <gsl/util>

#include <algorithm>
#include <stdexcept>

namespace lumivexio::utils {

using std::chrono::milliseconds;

namespace details {

// In a record of 10000 ms, start 2000 and stop 5000 give 3000, start 2000 alone gives 8000, and
// stop 5000 alone gives 5000. Equal positions are accepted and give 0.
milliseconds getImplicitDuration(milliseconds playerDuration, OptionalPosition startPosition, OptionalPosition stopPosition)
{
    const auto refuse = [](const char* from, milliseconds a, const char* to, milliseconds b) {
        return std::invalid_argument(fmt::format("{} ({}ms) > {} ({}ms)", from, a.count(), to, b.count()));
    };
    if (startPosition && stopPosition) {
        if (*stopPosition < *startPosition)
            throw refuse("from", *startPosition, "to", *stopPosition);
        return *stopPosition - *startPosition;
    }
    if (startPosition) {
        if (playerDuration < *startPosition)
            throw refuse("from", *startPosition, "playerDuration", playerDuration);
        return playerDuration - *startPosition;
    }
    if (stopPosition) {
        if (playerDuration < *stopPosition)
            throw refuse("to", *stopPosition, "playerDuration", playerDuration);
        return *stopPosition;
    }
    return playerDuration;
}

// An absent stop position passes whatever the start is, and a stop equal to the start passes too.
void testStopPosition(OptionalPosition startPosition, OptionalPosition stopPosition)
{
    if (!stopPosition)
        return;
    if (*stopPosition < milliseconds(0))
        throw std::invalid_argument(fmt::format("stopPosition can't be negative, got {}ms", stopPosition->count()));
    if (startPosition && *stopPosition < *startPosition)
        throw std::invalid_argument(fmt::format("stopPosition can't be smaller than startPosition, got start {}ms, stop {}ms",
            startPosition->count(), stopPosition->count()));
}

} // namespace details

namespace {

// Frames of one camera an index entry lists: camera frames of its uid, device frames holding it.
std::size_t framesOf(const v1::RecordTimestampEntryT& entry, std::uint32_t deviceUid, std::uint32_t cameraUid)
{
    // A camera frame without uid is not counted for any camera.
    const auto cameraFrames = std::count_if(entry.camera_frames.begin(), entry.camera_frames.end(), [&](const auto& f) {
        return f->uid && f->uid->device_uid() == deviceUid && f->uid->camera_uid() == cameraUid;
    });
    // A device frame counts once however often it lists the camera. Two camera frames of camera 1
    // and a device frame holding cameras 1 and 2 make 3 for camera 1 and 1 for camera 2.
    const auto deviceFrames = std::count_if(entry.device_frames.begin(), entry.device_frames.end(), [&](const auto& f) {
        return f->uid == deviceUid
            && std::find(f->camera_uids.begin(), f->camera_uids.end(), cameraUid) != f->camera_uids.end();
    });
    return std::size_t(cameraFrames + deviceFrames);
}

std::size_t countFrames(Player& player, std::uint32_t deviceUid, std::uint32_t cameraUid,
    OptionalPosition startPosition, OptionalPosition stopPosition)
{
    // Put at 0 first, so that the count does not depend on where the player stood. The caller
    // restores the position.
    player.setPosition(milliseconds(0));
    const auto count = [&](const v1::RecordTimestampEntryT& entry) { return framesOf(entry, deviceUid, cameraUid); };
    std::size_t frames = 0;
    foreachEntry(player, { std::nullopt, startPosition, stopPosition }, [&] {
        frames += player.countAvailable(count);
        return true;
    });
    return frames;
}

} // namespace

double estimateCameraFrameRate(Player& player, std::uint32_t deviceUid, std::uint32_t cameraUid,
    OptionalPosition startPosition, OptionalPosition stopPosition)
{
    std::size_t frames = 0;
    {
        // The inner block ends before the span is computed, so the position is already back when a
        // refused span raises.
        const auto restore = gsl::finally([&player, position = player.position()] { player.setPosition(position); });
        frames = countFrames(player, deviceUid, cameraUid, startPosition, stopPosition);
    }
    const milliseconds duration = details::getImplicitDuration(player.duration(), startPosition, stopPosition);
    // Keeps the division below from a zero span. It also stops a negative stop position given
    // alone, which getImplicitDuration returns as it is.
    if (duration <= milliseconds(0))
        throw std::runtime_error("duration is too small to compute frame rate");
    // 45 frames over 1500 ms give 45 / 1.5 = 30.
    return double(frames) / (double(duration.count()) / 1000.0);
}

double estimateCameraFrameRate(std::string_view path, std::uint32_t deviceUid, std::uint32_t cameraUid,
    OptionalPosition startPosition, OptionalPosition stopPosition)
{
    Player player(path);
    return estimateCameraFrameRate(player, deviceUid, cameraUid, startPosition, stopPosition);
}

} // namespace lumivexio::utils
