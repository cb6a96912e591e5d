#pragma once

#include "lumivexio/Schema.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace lumivex {

class Device;

// Hands one recorded camera frame to a live device as its link would: wrapped without a copy,
// as a device frame of `recordedDeviceUid` when the device is in playback, then to the camera
// of the frame's camera uid. The bytes the camera received, none when the device has no such
// camera. Throws what the wrapper throws for a frame without configuration or uid.
std::optional<std::uint64_t> deliverReplayedFrame(
    Device& device, const std::shared_ptr<bapi::lumivexio::v1::CameraFrameT>& frame, std::uint32_t recordedDeviceUid);

} // namespace lumivex
