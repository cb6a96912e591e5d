#pragma once

#include "lumivexio/Schema.h"

#include <Eigen/Core>
#include <Eigen/Geometry>

#include <optional>
#include <vector>

// The geometry of recorded cameras and annotated trackers: OpenCV's pinhole model with its
// rational, tangential and thin-prism distortion. Pure functions.
namespace lumivexio::details {

using ProjectionMatrix = Eigen::Matrix<double, 3, 4>;
using AffineTransform = Eigen::Transform<double, 3, Eigen::Affine>;
using Points3 = std::vector<Eigen::Vector3d>;

// K * [R | t], R from the axis-angle vector `rotation`.
ProjectionMatrix getCameraProjectionMatrix(
    const Eigen::Vector3d& translation, const Eigen::Vector3d& rotation, const Eigen::Matrix3d& cameraMatrix);
// No test of depth: callers reject points whose third projected coordinate is not positive.
Eigen::Vector2d projectWorldToCamera(const ProjectionMatrix& projection, const Eigen::Vector3d& point);
// Pixel in, distorted pixel out.
Eigen::Vector2d distortPoint(const Eigen::Vector2d& pixel, double fx, double fy, double cx, double cy, double k1,
    double k2, double p1, double p2, double k3, double k4, double k5, double k6, double s1, double s2, double s3,
    double s4);

// p + Rx(rx) * Ry(ry) * Rz(rz) * (scale .* v)
AffineTransform createAffineTransform(
    const Eigen::Vector3d& translation, const Eigen::Vector3d& rotation, const Eigen::Vector3d& scale);
Points3 applyTransform(const Points3& points, const AffineTransform& transform);
// A tracker's local points placed in the world by its measure.
Points3 localToWorld(const Points3& points, const Eigen::Vector3d& translation, const Eigen::Vector3d& rotation,
    const Eigen::Vector3d& scale);

} // namespace lumivexio::details

namespace lumivexio {

// Points normalised to the calibration resolution, distorted; throws runtime_error
// "resolution is invalid" for a negative width or height.
std::vector<v1::Vector2> distortCameraPoints(const std::vector<v1::Vector2>& points,
    const v1::CameraIntrinsicInfo& info, const v1::CameraIntrinsicDistortion& distortion,
    const v1::ImageResolutionReal& resolution, std::optional<v1::CameraIntrinsicDistortionExtra> extra);

} // namespace lumivexio
