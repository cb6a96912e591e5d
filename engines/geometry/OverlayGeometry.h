#pragma once

#include "engines/geometry/CameraProjection.h"

#include <optional>
#include <tuple>
#include <vector>

namespace lumivex {
class Camera;
}

// Shapes brought into camera-image coordinates for the overlays: x in image widths, y in image
// heights, 0 to 1 inside the image.
namespace tesmir {

// The axis-aligned box, in the undistorted image, of the four corners of a box measured on the
// distorted image. With `useNewCameraMatrix` the undistorted image is OpenCV's optimal one at
// `alpha` (outside 0..1: the camera's own undistort alpha); otherwise it keeps the camera matrix.
// Throws std::invalid_argument for a null camera and std::runtime_error for a calibration size
// that is not finite, below one pixel or beyond an int, or when OpenCV fails.
std::tuple<float, float, float, float> undistortBbox(
    const lumivex::Camera* camera, float x, float y, float width, float height, bool useNewCameraMatrix, float alpha);

namespace details {

// stacks × slices points on the sphere of diameter 1, rings from the bottom pole to the top one,
// moved by localToWorld (so `scale` holds the three diameters). Throws std::invalid_argument
// when slices < 1 or stacks < 2.
Points3d getEllipsoid3dWorldPosition(
    const Eigen::Vector3d& position, const Eigen::Vector3d& rotation, const Eigen::Vector3d& scale, int slices, int stacks);

// The normalised video positions of an unrotated ellipsoid's samples; none for a null camera.
std::optional<std::vector<Eigen::Vector2d>> getEllipsoid2dPoints(const lumivex::Camera* camera,
    const Eigen::Vector3d& position, const Eigen::Vector3d& scale, int slices, int stacks, bool undistorted, double alpha);

} // namespace details
} // namespace tesmir
