/*
 * Projects, distorts and places points with Eigen, each function working on its arguments alone.
 * Two paths run through it: localToWorld builds one affine transform and hands it to
 * applyTransform, and distortCameraPoints scales normalised points to pixels, sends each through
 * distortPoint and scales the result back. getCameraProjectionMatrix makes the matrix that
 * projectWorldToCamera takes.
 */
#include "lumivexio/Geometry.h"

#include <stdexcept>

namespace lumivexio::details {

ProjectionMatrix getCameraProjectionMatrix(
    const Eigen::Vector3d& translation, const Eigen::Vector3d& rotation, const Eigen::Matrix3d& cameraMatrix)
{
    const double angle = rotation.norm();
    // The length of the vector is the angle in radians and its direction the axis. A zero vector
    // has no direction and dividing it by its length would give NaN, so it is passed on as it is;
    // with angle 0 the matrix is then the identity.
    const Eigen::Vector3d axis = rotation.squaredNorm() > 0 ? Eigen::Vector3d(rotation / angle) : rotation;
    ProjectionMatrix extrinsic;
    extrinsic << Eigen::AngleAxisd(angle, axis).toRotationMatrix(), translation;
    return cameraMatrix * extrinsic;
}

Eigen::Vector2d projectWorldToCamera(const ProjectionMatrix& projection, const Eigen::Vector3d& point)
{
    const Eigen::Vector3d p = projection * point.homogeneous();
    // The perspective divide: p = (4, 2, 2) gives (2, 1).
    return { p.x() / p.z(), p.y() / p.z() };
}

Eigen::Vector2d distortPoint(const Eigen::Vector2d& pixel, double fx, double fy, double cx, double cy, double k1,
    double k2, double p1, double p2, double k3, double k4, double k5, double k6, double s1, double s2, double s3,
    double s4)
{
    // The coefficients apply to coordinates free of focal length and centre, so these are taken
    // out here and put back in the return. With fx = 100, cx = 50, a pixel at (150, 50) has x = 1,
    // y = 0; k1 = 0.1 alone gives radial 1.1 and x = 160.
    const double x = (pixel.x() - cx) / fx;
    const double y = (pixel.y() - cy) / fy;
    const double r2 = x * x + y * y;
    const double r4 = r2 * r2;
    const double r6 = r4 * r2;
    // With k4, k5 and k6 at zero the divisor is 1 and the plain polynomial is left.
    const double radial = (1 + k1 * r2 + k2 * r4 + k3 * r6) / (1 + k4 * r2 + k5 * r4 + k6 * r6);
    const double xd = x * radial + 2 * p1 * x * y + p2 * (r2 + 2 * x * x) + s1 * r2 + s2 * r4;
    const double yd = y * radial + p1 * (r2 + 2 * y * y) + 2 * p2 * x * y + s3 * r2 + s4 * r4;
    return { cx + fx * xd, cy + fy * yd };
}

AffineTransform createAffineTransform(
    const Eigen::Vector3d& translation, const Eigen::Vector3d& rotation, const Eigen::Vector3d& scale)
{
    AffineTransform transform = AffineTransform::Identity();
    // Eigen's translate, rotate and scale multiply on the right, so the call made last acts on a
    // point first: scale, then Z, Y, X, then the translation. Changing the order of these calls
    // changes the result.
    transform.translate(translation);
    transform.rotate(Eigen::AngleAxisd(rotation.x(), Eigen::Vector3d::UnitX()));
    transform.rotate(Eigen::AngleAxisd(rotation.y(), Eigen::Vector3d::UnitY()));
    transform.rotate(Eigen::AngleAxisd(rotation.z(), Eigen::Vector3d::UnitZ()));
    transform.scale(scale);
    return transform;
}

Points3 applyTransform(const Points3& points, const AffineTransform& transform)
{
    Points3 moved;
    moved.reserve(points.size());
    for (const auto& point : points)
        moved.push_back(transform * point);
    return moved;
}

Points3 localToWorld(const Points3& points, const Eigen::Vector3d& translation, const Eigen::Vector3d& rotation,
    const Eigen::Vector3d& scale)
{
    return applyTransform(points, createAffineTransform(translation, rotation, scale));
}

} // namespace lumivexio::details

namespace lumivexio {

std::vector<v1::Vector2> distortCameraPoints(const std::vector<v1::Vector2>& points,
    const v1::CameraIntrinsicInfo& info, const v1::CameraIntrinsicDistortion& distortion,
    const v1::ImageResolutionReal& resolution, std::optional<v1::CameraIntrinsicDistortionExtra> extra)
{
    if (resolution.width() < 0 || resolution.height() < 0)
        throw std::runtime_error("resolution is invalid");
    // Without extra coefficients a struct of zeros stands in, which switches off the rational
    // divisor and the prism terms.
    const v1::CameraIntrinsicDistortionExtra e = extra.value_or(v1::CameraIntrinsicDistortionExtra());
    const v1::CameraIntrinsicDistortion& d = distortion;
    std::vector<v1::Vector2> distorted;
    distorted.reserve(points.size());
    for (const auto& point : points) {
        // The focal lengths and centre are in pixels of this resolution, so the point must be in
        // pixels as well.
        const Eigen::Vector2d pixel(point.x() * resolution.width(), point.y() * resolution.height());
        const Eigen::Vector2d out = details::distortPoint(pixel, info.focal_x(), info.focal_y(), info.center_x(),
            info.center_y(), d.k1(), d.k2(), d.p1(), d.p2(), d.k3(), e.k4(), e.k5(), e.k6(), e.s1(), e.s2(), e.s3(),
            e.s4());
        // Distortion can push a point outside the 0 to 1 range; nothing is clamped or dropped, so
        // the output matches the input index by index.
        distorted.emplace_back(out.x() / resolution.width(), out.y() / resolution.height());
    }
    return distorted;
}

} // namespace lumivexio
