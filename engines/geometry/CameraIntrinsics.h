#pragma once

#include <opencv2/core/matx.hpp>
#include <opencv2/core/types.hpp>

#include <optional>

namespace lumivex {
class Camera;
}

// A camera's intrinsic calibration as OpenCV takes it, for everything that undistorts points or
// images of that camera.
namespace tesmir {

using DistortionCoefficients = cv::Vec<double, 14>;

// K = [[fx, 0, cx], [0, fy, cy], [0, 0, 1]] in double precision.
cv::Matx33d intrinsicCameraMatrix(const lumivex::Camera& camera);

// k1, k2, p1, p2, k3, k4, k5, k6, s1, s2, s3, s4, τx, τy: OpenCV's rational, thin-prism and tilted model.
DistortionCoefficients intrinsicDistortion(const lumivex::Camera& camera);

// The free-scaling parameter of an undistorted image: `requested` when it lies in 0..1, else (NaN
// too) the camera's own `intrinsicUndistortAlpha`. Overlays, poses and masks all take it so.
double undistortAlpha(const lumivex::Camera& camera, double requested);

// K′ of the camera's image undistorted at `alpha` (taken as given; see undistortAlpha), from the
// camera's cache; none when it is not finite (the camera logs why).
std::optional<cv::Matx33d> undistortedCameraMatrix(const lumivex::Camera& camera, double alpha);

// The calibration image size, each side truncated; none unless both sides are finite and at least
// one pixel.
std::optional<cv::Size> intrinsicImageSize(const lumivex::Camera& camera);

// Finite positive focal lengths and a finite optical centre: K can be inverted.
bool hasIntrinsicCalibration(const lumivex::Camera& camera);

} // namespace tesmir
