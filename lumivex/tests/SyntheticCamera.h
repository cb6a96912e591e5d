#pragma once

#include "lumivex/Camera.h"

namespace lumivex::test {

// A 1280x720 camera calibrated at its own size, with the given focal lengths and optical centre
// in pixels and no distortion.
inline void makePinhole(Camera& camera, double fx, double fy, double cx, double cy)
{
    camera.setWidth(1280);
    camera.setHeight(720);
    camera.setIntrinsicWidth(1280);
    camera.setIntrinsicHeight(720);
    camera.setIntrinsicOpticFocalInternal({fx, fy});
    camera.setIntrinsicOpticCenterInternal({cx, cy});
}

} // namespace lumivex::test
