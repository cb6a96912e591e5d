#include "engines/geometry/CameraProjection.h"

#include <cmath>

namespace tesmir::details {

Eigen::Vector2d projectWorldToCamera(const Eigen::Matrix<double, 3, 4>& projection, const Eigen::Vector3d& world)
{
    const Eigen::Vector3d q = projection * world.homogeneous();
    return {q.x() / q.z(), q.y() / q.z()};
}

Eigen::Vector2d distortPoint(const Eigen::Vector2d& point, double fx, double fy, double cx, double cy, double k1,
    double k2, double p1, double p2, double k3)
{
    const double x = (point.x() - cx) / fx;
    const double y = (point.y() - cy) / fy;
    const double r2 = x * x + y * y;
    const double radial = 1 + k1 * r2 + k2 * r2 * r2 + k3 * r2 * r2 * r2;
    const double xd = x * radial + 2 * p1 * x * y + p2 * (r2 + 2 * x * x);
    const double yd = y * radial + p1 * (r2 + 2 * y * y) + 2 * p2 * x * y;
    return {cx + fx * xd, cy + fy * yd};
}

Eigen::Matrix<double, 3, 4> getCameraProjectionMatrix(
    const Eigen::Vector3d& translation, const Eigen::Vector3d& rotation, const Eigen::Matrix3d& cameraMatrix)
{
    const double theta = rotation.norm();
    const Eigen::Matrix3d r = theta * theta > 0 ? Eigen::AngleAxisd(theta, rotation / theta).toRotationMatrix()
                                                : Eigen::Matrix3d::Identity();
    Eigen::Matrix<double, 3, 4> pose;
    pose << r, translation;
    return cameraMatrix * pose;
}

Eigen::Affine3d createAffineTransform(
    const Eigen::Vector3d& translation, const Eigen::Vector3d& angles, const Eigen::Vector3d& scale)
{
    Eigen::Affine3d transform = Eigen::Affine3d::Identity();
    transform.translate(translation);
    transform.rotate(Eigen::AngleAxisd(angles.x(), Eigen::Vector3d::UnitX()));
    transform.rotate(Eigen::AngleAxisd(angles.y(), Eigen::Vector3d::UnitY()));
    transform.rotate(Eigen::AngleAxisd(angles.z(), Eigen::Vector3d::UnitZ()));
    transform.scale(scale);
    return transform;
}

Points3d applyTransform(const Points3d& points, const Eigen::Affine3d& transform)
{
    Points3d moved;
    moved.reserve(points.size());
    for (const auto& point : points)
        moved.push_back(transform.linear() * point + transform.translation());
    return moved;
}

Points3d localToWorld(
    const Points3d& points, const Eigen::Vector3d& translation, const Eigen::Vector3d& angles, const Eigen::Vector3d& scale)
{
    return applyTransform(points, createAffineTransform(translation, angles, scale));
}

} // namespace tesmir::details
