/*
 * Wraps one recorded frame and puts that wrapper in a new device frame; the wrapper comes first
 * because its constructor rejects a frame without uid, which is dereferenced further down.
 */
#include "lumivex/media/ReplayedFrame.h"

#include "lumivex/Camera.h"
#include "lumivex/CameraList.h"
#include "lumivex/Device.h"
#include "lumivex/media/BapiCameraFrameTWrapper.h"
#include "lumivex/net/DeviceFrame.h"

namespace lumivex {

std::optional<std::uint64_t> deliverReplayedFrame(
    Device& device, const std::shared_ptr<bapi::lumivexio::v1::CameraFrameT>& frame, std::uint32_t recordedDeviceUid)
{
    auto wrapped = std::make_shared<BapiCameraFrameTWrapper>(frame);
    auto deviceFrame = std::make_shared<net::DeviceFrame>();
    deviceFrame->setId(recordedDeviceUid);
    deviceFrame->append(wrapped);
    // Runs before the camera lookup, so a device in playback gets the frame even when the result
    // is nullopt.
    if (device.inPlayback())
        device.setLastFrame(deviceFrame);
    auto* camera = device.cameras()->item(frame->uid->camera_uid());
    if (!camera)
        return std::nullopt;
    const std::uint64_t bytes = wrapped->length();
    camera->setFrame(wrapped);
    return bytes;
}

} // namespace lumivex
