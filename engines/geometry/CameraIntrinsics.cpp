#include "engines/geometry/CameraIntrinsics.h"

#include "lumivex/Camera.h"
#include "lumivex/CameraMatrix.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tesmir {
namespace {

bool validSide(double side)
{
    return std::isfinite(side) && side >= 1 && side <= std::numeric_limits<int>::max();
}

} // namespace

cv::Matx33d intrinsicCameraMatrix(const lumivex::Camera& camera)
{
    const auto& focal = camera.intrinsicOpticFocalInternal();
    const auto& centre = camera.intrinsicOpticCenterInternal();
    return {focal[0], 0, centre[0], 0, focal[1], centre[1], 0, 0, 1};
}

DistortionCoefficients intrinsicDistortion(const lumivex::Camera& camera)
{
    return {camera.intrinsicDistortionK1(), camera.intrinsicDistortionK2(), camera.intrinsicDistortionP1(),
        camera.intrinsicDistortionP2(), camera.intrinsicDistortionK3(), camera.intrinsicDistortionK4(),
        camera.intrinsicDistortionK5(), camera.intrinsicDistortionK6(), camera.intrinsicDistortionS1(),
        camera.intrinsicDistortionS2(), camera.intrinsicDistortionS3(), camera.intrinsicDistortionS4(),
        camera.intrinsicDistortionTauX(), camera.intrinsicDistortionTauY()};
}

double undistortAlpha(const lumivex::Camera& camera, double requested)
{
    return requested >= 0 && requested <= 1 ? requested : camera.intrinsicUndistortAlpha();
}

std::optional<cv::Matx33d> undistortedCameraMatrix(const lumivex::Camera& camera, double alpha)
{
    const cv::Matx33d matrix = lumivex::cvGetCameraMatrix(&camera, true, alpha);
    if (!std::all_of(matrix.val, matrix.val + 9, [](double value) { return std::isfinite(value); }))
        return std::nullopt;
    return matrix;
}

std::optional<cv::Size> intrinsicImageSize(const lumivex::Camera& camera)
{
    if (!validSide(camera.intrinsicWidth()) || !validSide(camera.intrinsicHeight()))
        return std::nullopt;
    return cv::Size(static_cast<int>(camera.intrinsicWidth()), static_cast<int>(camera.intrinsicHeight()));
}

bool hasIntrinsicCalibration(const lumivex::Camera& camera)
{
    const auto& focal = camera.intrinsicOpticFocalInternal();
    const auto& centre = camera.intrinsicOpticCenterInternal();
    return std::isfinite(focal[0]) && std::isfinite(focal[1]) && focal[0] > 0 && focal[1] > 0
        && std::isfinite(centre[0]) && std::isfinite(centre[1]);
}

} // namespace tesmir
