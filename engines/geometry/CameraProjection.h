#pragma once

#include <Eigen/Core>
#include <Eigen/Geometry>

#include <vector>

// Pinhole projection and placement of local point sets in the world, in double precision. A pose
// (rotation vector r, translation t) maps a world point X to camera coordinates R(r)·X + t;
// angles are in radians, image points in pixels.
namespace tesmir::details {

using Points3d = std::vector<Eigen::Vector3d>;

// (q₀/q₂, q₁/q₂) of q = P·(X, 1); a point on the focal plane gives non-finite coordinates.
Eigen::Vector2d projectWorldToCamera(const Eigen::Matrix<double, 3, 4>& projection, const Eigen::Vector3d& world);

// The five-coefficient radial and tangential lens model applied to an undistorted pixel.
Eigen::Vector2d distortPoint(const Eigen::Vector2d& point, double fx, double fy, double cx, double cy, double k1,
    double k2, double p1, double p2, double k3);

// K·[R(r) | t].
Eigen::Matrix<double, 3, 4> getCameraProjectionMatrix(
    const Eigen::Vector3d& translation, const Eigen::Vector3d& rotation, const Eigen::Matrix3d& cameraMatrix);

// p ↦ t + Rx(a₀)·Ry(a₁)·Rz(a₂)·(s ⊙ p).
Eigen::Affine3d createAffineTransform(
    const Eigen::Vector3d& translation, const Eigen::Vector3d& angles, const Eigen::Vector3d& scale);

Points3d applyTransform(const Points3d& points, const Eigen::Affine3d& transform);

Points3d localToWorld(
    const Points3d& points, const Eigen::Vector3d& translation, const Eigen::Vector3d& angles, const Eigen::Vector3d& scale);

} // namespace tesmir::details
