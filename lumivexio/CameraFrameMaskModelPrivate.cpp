/*
 * Finds a camera's masks in two steps, device then camera, without adding entries; the returned
 * pointer aims into `devices` and dangles once that camera's entry is erased.
 */
#include "lumivexio/CameraFrameMaskModelPrivate.h"

namespace lumivexio {

const CameraFrameMaskModelPrivate::Masks* CameraFrameMaskModelPrivate::camera(
    std::uint32_t deviceUid, std::uint32_t cameraUid) const
{
    const auto device = devices.find(deviceUid);
    if (device == devices.end())
        return nullptr;
    const auto camera = device->second.find(cameraUid);
    return camera == device->second.end() ? nullptr : &camera->second;
}

} // namespace lumivexio
