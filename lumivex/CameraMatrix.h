#pragma once

#include <opencv2/core/matx.hpp>

#include <optional>

namespace lumivex {

class Camera;

// The camera matrix K of `camera`, or with `undistort` the matrix K′ of its image undistorted at
// `alpha` (else its own undistort alpha). Zero for a null camera; not finite when K′ cannot be
// computed (the reason is logged).
cv::Matx33d cvGetCameraMatrix(const Camera* camera, bool undistort = false, std::optional<double> alpha = {});

} // namespace lumivex
