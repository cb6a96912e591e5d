#include "engines/geometry/OverlayGeometry.h"

#include "engines/geometry/CameraIntrinsics.h"

#include "lumivex/Camera.h"

#include <opencv2/calib3d.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tesmir {

std::tuple<float, float, float, float> undistortBbox(
    const lumivex::Camera* camera, float x, float y, float width, float height, bool useNewCameraMatrix, float alpha)
{
    if (!camera)
        throw std::invalid_argument("camera is null");
    // A NaN or huge calibration size would reach the int casts of the image size.
    const std::optional<cv::Size> size = intrinsicImageSize(*camera);
    if (!size)
        throw std::runtime_error("camera has invalid intrinsic size");
    const double w = camera->intrinsicWidth();
    const double h = camera->intrinsicHeight();
    const cv::Matx33d k = intrinsicCameraMatrix(*camera);
    const DistortionCoefficients d = intrinsicDistortion(*camera);
    cv::Matx33d projection = k;
    if (useNewCameraMatrix)
        projection = cv::getOptimalNewCameraMatrix(k, d, *size, undistortAlpha(*camera, alpha), *size, nullptr, false);
    const std::vector<cv::Point2d> corners{{x * w, y * h}, {(x + width) * w, y * h}, {x * w, (y + height) * h},
        {(x + width) * w, (y + height) * h}};
    std::vector<cv::Point2d> undistorted;
    cv::undistortPoints(corners, undistorted, k, d, cv::noArray(), projection);
    if (undistorted.size() != 4)
        throw std::runtime_error("dst.size() != 4");
    const auto [minX, maxX] = std::minmax({undistorted[0].x, undistorted[1].x, undistorted[2].x, undistorted[3].x});
    const auto [minY, maxY] = std::minmax({undistorted[0].y, undistorted[1].y, undistorted[2].y, undistorted[3].y});
    return {static_cast<float>(minX / w), static_cast<float>(minY / h), static_cast<float>((maxX - minX) / w),
        static_cast<float>((maxY - minY) / h)};
}

namespace details {

Points3d getEllipsoid3dWorldPosition(
    const Eigen::Vector3d& position, const Eigen::Vector3d& rotation, const Eigen::Vector3d& scale, int slices, int stacks)
{
    if (slices <= 0)
        throw std::invalid_argument("slices should be positive integer");
    if (stacks <= 0)
        throw std::invalid_argument("stacks should be positive integer");
    // One ring would divide 0 by 0 for its latitude.
    if (stacks < 2)
        throw std::invalid_argument("stacks should be at least 2");
    Points3d local;
    local.reserve(static_cast<std::size_t>(slices) * static_cast<std::size_t>(stacks));
    for (int i = 0; i < stacks; ++i) {
        const double phi = static_cast<double>(i) / (stacks - 1) * M_PI - M_PI / 2;
        const double radius = 0.5 * std::cos(phi);
        const double z = 0.5 * std::sin(phi);
        for (int j = 0; j < slices; ++j) {
            const double theta = static_cast<double>(j) / slices * 2 * M_PI;
            local.emplace_back(radius * std::cos(theta), radius * std::sin(theta), z);
        }
    }
    return localToWorld(local, position, rotation, scale);
}

std::optional<std::vector<Eigen::Vector2d>> getEllipsoid2dPoints(const lumivex::Camera* camera,
    const Eigen::Vector3d& position, const Eigen::Vector3d& scale, int slices, int stacks, bool undistorted, double alpha)
{
    if (!camera)
        return std::nullopt;
    const Points3d world = getEllipsoid3dWorldPosition(position, Eigen::Vector3d::Zero(), scale, slices, stacks);
    QVector<QVector3D> points;
    points.reserve(static_cast<int>(world.size()));
    for (const auto& p : world)
        points.append(QVector3D(static_cast<float>(p.x()), static_cast<float>(p.y()), static_cast<float>(p.z())));
    const QVector<QVector2D> positions = camera->getVideoPositions(points, undistorted, alpha);
    std::vector<Eigen::Vector2d> video;
    video.reserve(std::size_t(positions.size()));
    for (const QVector2D& p : positions)
        video.emplace_back(p.x(), p.y());
    return video;
}

} // namespace details
} // namespace tesmir
