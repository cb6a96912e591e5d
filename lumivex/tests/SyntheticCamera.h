#pragma once

#include "lumivex/Camera.h"

namespace lumivex::test {

// A camera of that size calibrated at its own size, with the given focal lengths and optical
// centre in pixels and no distortion.
inline void makeSizedPinhole(Camera& camera, int width, int height, double fx, double fy, double cx, double cy)
{
    camera.setWidth(width);
    camera.setHeight(height);
    camera.setIntrinsicWidth(width);
    camera.setIntrinsicHeight(height);
    camera.setIntrinsicOpticFocalInternal({fx, fy});
    camera.setIntrinsicOpticCenterInternal({cx, cy});
}

// The same at 1280x720.
inline void makePinhole(Camera& camera, double fx, double fy, double cx, double cy)
{
    makeSizedPinhole(camera, 1280, 720, fx, fy, cx, cy);
}

// A camera of that size one metre above the floor looking straight down on it, whose image of
// the floor is the floor itself: the point (x, y, 0) shows at the normalised position (x, y).
inline void makeFloorCamera(Camera& camera, int width, int height)
{
    makeSizedPinhole(camera, width, height, width, height, width / 2.0, height / 2.0);
    camera.setExtrinsicPositionInternal({0.5, 0.5, 1});
}

} // namespace lumivex::test
