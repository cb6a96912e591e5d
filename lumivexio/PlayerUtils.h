#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace lumivexio {
class Player;
}

namespace lumivexio::utils {

using OptionalPosition = std::optional<std::chrono::milliseconds>;

// Frames per second of one camera between two positions (the whole record by default): its
// camera frames and the device frames holding it, over the span. The player's position is the
// same afterwards. invalid_argument for positions out of order or beyond the record,
// runtime_error "duration is too small to compute frame rate" for a span of 0.
double estimateCameraFrameRate(Player& player, std::uint32_t deviceUid, std::uint32_t cameraUid,
    OptionalPosition startPosition = {}, OptionalPosition stopPosition = {});
// The same on a player of its own; its opening errors propagate.
double estimateCameraFrameRate(std::string_view path, std::uint32_t deviceUid, std::uint32_t cameraUid,
    OptionalPosition startPosition = {}, OptionalPosition stopPosition = {});

namespace details {

// The span between the two positions, the start and the end of the record standing in for the
// absent ones; invalid_argument "from (…ms) > to (…ms)" and the like when it is negative.
std::chrono::milliseconds getImplicitDuration(
    std::chrono::milliseconds playerDuration, OptionalPosition startPosition, OptionalPosition stopPosition);
// invalid_argument when the stop position is negative or before the start position.
void testStopPosition(OptionalPosition startPosition, OptionalPosition stopPosition);

} // namespace details
} // namespace lumivexio::utils
