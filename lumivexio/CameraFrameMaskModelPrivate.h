#pragma once

#include "lumivexio/CameraFrameMaskModel.h"

#include <map>
#include <unordered_map>

namespace lumivexio {

// Masks by device, camera and millisecond.
class CameraFrameMaskModelPrivate {
public:
    using Masks = std::map<Milliseconds, CameraFrameMaskModel::Mask>;

    // The masks of a camera; null when it has none listed.
    const Masks* camera(std::uint32_t deviceUid, std::uint32_t cameraUid) const;

    std::unordered_map<std::uint32_t, std::unordered_map<std::uint32_t, Masks>> devices;
};

} // namespace lumivexio
