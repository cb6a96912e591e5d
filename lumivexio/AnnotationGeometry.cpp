/*
 * Turns an annotation's position, rotation and scale into world points, projects them through a
 * calibrated camera and encloses the image points in a 2D box. Each shape is defined once in local
 * coordinates, spanning -0.5 to 0.5 on each axis, and shares one transform to world space.
 * `get2DBoundingBoxFromAnnotation` runs the whole chain: check the inputs, build and project the
 * points, reject what can't be seen, distort if asked, then enclose and scale. Image coordinates
 * are fractions of the calibration resolution, so 0 to 1 is the visible image.
 */
#include "lumivexio/AnnotationGeometry.h"

#include "lumivexio/Geometry.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace lumivexio {

namespace {

constexpr double pi = 3.14159265358979323846;
// 1000 times the double epsilon.
constexpr double areaTolerance = 2.220446049250313e-13;

Eigen::Vector3d toEigen(const v1::Vector3& v) { return { v.x(), v.y(), v.z() }; }

std::vector<v1::Vector3> toWorld(const details::Points3& local, const v1::Vector3& position,
    const v1::Vector3& rotation, const v1::Vector3& scale)
{
    std::vector<v1::Vector3> world;
    world.reserve(local.size());
    for (const auto& p : details::localToWorld(local, toEigen(position), toEigen(rotation), toEigen(scale)))
        world.emplace_back(p.x(), p.y(), p.z());
    return world;
}

const details::Points3& unitCross()
{
    static const details::Points3 points { { 0, 0, 0 }, { -0.5, 0, 0 }, { 0.5, 0, 0 }, { 0, -0.5, 0 }, { 0, 0.5, 0 },
        { 0, 0, -0.5 }, { 0, 0, 0.5 } };
    return points;
}

// The order matters: callers select corners by index, and 0 to 3 have to stay the face at z =
// -0.5.
const details::Points3& unitBoxCorners()
{
    static const details::Points3 points { { -0.5, -0.5, -0.5 }, { -0.5, 0.5, -0.5 }, { 0.5, 0.5, -0.5 },
        { 0.5, -0.5, -0.5 }, { -0.5, -0.5, 0.5 }, { -0.5, 0.5, 0.5 }, { 0.5, 0.5, 0.5 }, { 0.5, -0.5, 0.5 } };
    return points;
}

struct Projection {
    std::vector<v1::Vector2> points;
    // Every point at positive depth: the others project mirrored.
    bool inFront = true;
};

// Projects all points even after one fails the depth test, so the result matches the input index
// by index; `inFront` stays false from the first failure on.
Projection project(const std::vector<v1::Vector3>& points, const v1::CameraIntrinsicInfo& info,
    const v1::ImageResolutionReal& resolution, const v1::Vector3& translation, const v1::Vector3& rotation)
{
    if (resolution.width() < 0 || resolution.height() < 0)
        throw std::runtime_error("info resolution is invalid");
    Eigen::Matrix3d cameraMatrix;
    cameraMatrix << info.focal_x(), 0, info.center_x(), 0, info.focal_y(), info.center_y(), 0, 0, 1;
    const auto projection = details::getCameraProjectionMatrix(toEigen(translation), toEigen(rotation), cameraMatrix);
    Projection result;
    result.points.reserve(points.size());
    for (const auto& point : points) {
        const Eigen::Vector3d world = toEigen(point);
        // The third homogeneous coordinate is the depth. It has to be read here, as the projected
        // pixel no longer shows its sign.
        result.inFront = result.inFront && (projection * world.homogeneous()).z() > 0;
        const Eigen::Vector2d pixel = details::projectWorldToCamera(projection, world);
        // Pixels become fractions of the image: x = 960 at width 1920 gives 0.5.
        result.points.emplace_back(pixel.x() / resolution.width(), pixel.y() / resolution.height());
    }
    return result;
}

// The margin is a fraction of the image too: 0.1 accepts coordinates from -0.1 to 1.1, both ends
// included.
bool outOfRange(const std::vector<v1::Vector2>& points, double margin)
{
    return std::any_of(points.begin(), points.end(), [margin](const v1::Vector2& p) {
        return p.x() < -margin || p.x() > 1 + margin || p.y() < -margin || p.y() > 1 + margin;
    });
}

void require(bool condition, const char* message)
{
    if (!condition)
        throw std::invalid_argument(message);
}

} // namespace

std::vector<v1::Vector3> getPoint3dWorldPosition(
    const v1::Vector3& position, const v1::Vector3& rotation, const v1::Vector3& scale)
{
    return toWorld(unitCross(), position, rotation, scale);
}

std::vector<v1::Vector3> getBoundingBox3dWorldPosition(
    const v1::Vector3& position, const v1::Vector3& rotation, const v1::Vector3& scale)
{
    return toWorld(unitBoxCorners(), position, rotation, scale);
}

std::vector<v1::Vector3> getEllipsoid3dWorldPosition(
    const v1::Vector3& position, const v1::Vector3& rotation, const v1::Vector3& scale, int slices, int stacks)
{
    require(slices > 0, "slices should be positive integer");
    require(stacks > 0, "stacks should be positive integer");
    // The stacks run from pole to pole: one alone has no angle between them.
    require(stacks > 1, "stacks should be greater than 1");
    details::Points3 local;
    // Converted before multiplying, so the product isn't computed in int, where it could overflow.
    local.reserve(std::size_t(slices) * std::size_t(stacks));
    for (int i = 0; i < stacks; ++i) {
        // Latitude from -90 to 90 degrees, both poles included. With 6 stacks, i = 2 gives 2 / 5 *
        // 180 - 90 = -18 degrees and a ring radius of 0.5 * cos(18°), about 0.476.
        const double phi = double(i) / double(stacks - 1) * pi - pi / 2;
        const double r = 0.5 * std::cos(phi);
        const double z = 0.5 * std::sin(phi);
        for (int j = 0; j < slices; ++j) {
            // Divides by `slices`, not `slices - 1`, so the last point doesn't repeat the first: 4
            // slices give 0, 90, 180 and 270 degrees. At the poles the points of a stack
            // practically coincide.
            const double theta = double(j) / double(slices) * 2 * pi;
            local.emplace_back(r * std::cos(theta), r * std::sin(theta), z);
        }
    }
    return toWorld(local, position, rotation, scale);
}

std::vector<v1::Vector2> projectWorldPointsToCameraPoints(const std::vector<v1::Vector3>& points,
    const v1::CameraIntrinsicInfo& info, const v1::ImageResolutionReal& resolution, const v1::Vector3& translation,
    const v1::Vector3& rotation)
{
    return project(points, info, resolution, translation, rotation).points;
}

v1::BoundingBox2D getBoundingBox2DAroundPoints(const std::vector<v1::Vector2>& points)
{
    // With no points, `minmax_element` would return end iterators, which must not be dereferenced
    // below.
    if (points.empty())
        return v1::BoundingBox2D(0, 0, 0, 0);
    const auto [minX, maxX] = std::minmax_element(
        points.begin(), points.end(), [](const v1::Vector2& a, const v1::Vector2& b) { return a.x() < b.x(); });
    const auto [minY, maxY] = std::minmax_element(
        points.begin(), points.end(), [](const v1::Vector2& a, const v1::Vector2& b) { return a.y() < b.y(); });
    return v1::BoundingBox2D(minX->x(), minY->y(), maxX->x() - minX->x(), maxY->y() - minY->y());
}

// Clips the box to the unit square and compares areas. A box with x = -0.25, y = 0 and both sides
// 0.5 keeps 0.25 * 0.5 = 0.125 of its area 0.25, so it is in sight for an overlap up to 0.5.
bool isBoundingBox2DInSight(const v1::BoundingBox2D& box, double overlap)
{
    if (overlap <= 0)
        throw std::invalid_argument(fmt::format("overlap is expected to be greater than 0, got {:f}", overlap));
    if (overlap > 1)
        throw std::invalid_argument(fmt::format("overlap is expected to be lower or equal to 1, got {:f}", overlap));
    const double x0 = std::max(0.0, box.x());
    const double x1 = std::min(1.0, box.x() + box.width());
    const double y0 = std::max(0.0, box.y());
    const double y1 = std::min(1.0, box.y() + box.height());
    const double intersection = x0 > x1 || y0 > y1 ? 0.0 : (x1 - x0) * (y1 - y0);
    const double area = box.width() * box.height();
    // A box without area is never in sight, and the division below needs a non-zero area.
    if (area == 0)
        return false;
    // Also reached when exactly one side is negative: the area is then negative while the
    // intersection is 0.
    if (intersection > area + areaTolerance)
        throw std::runtime_error(fmt::format(
            "bboxArea {:f} can't be smaller than the intersection area ({:f})", area, intersection));
    return intersection / area >= overlap;
}

std::optional<v1::BoundingBox2D> get2DBoundingBoxFromAnnotation(const v1::Vector3& position,
    const v1::Vector3& rotation, const v1::Vector3& scale, const v1::CameraIntrinsicParametersT& intrinsic,
    const v1::CameraExtrinsicParametersT& extrinsic, AnnotationTo2DBoundingBoxAlgorithm algorithm, bool undistorted,
    double boxScale, double allowedOutOfRangeUndistorted)
{
    using Algorithm = AnnotationTo2DBoundingBoxAlgorithm;
    require(intrinsic.info != nullptr, "Intrinsic parameters doesn't have any info");
    require(intrinsic.resolution != nullptr, "Intrinsic parameters doesn't have any resolution");
    require(!undistorted || intrinsic.distortion, "Intrinsic parameters doesn't have any distortion");
    require(extrinsic.translation != nullptr, "Extrinsic parameters doesn't have any translation");
    require(extrinsic.rotation != nullptr, "Extrinsic parameters doesn't have any rotation");
    require(allowedOutOfRangeUndistorted >= 0, "allowedOutOfRangeUndistorted must be positive");

    const auto seen = [&](const std::vector<v1::Vector3>& world) {
        return project(world, *intrinsic.info, *intrinsic.resolution, *extrinsic.translation, *extrinsic.rotation);
    };
    // The corners are needed for every algorithm, because the visibility tests below use them even
    // when the box is built from the ellipsoid.
    Projection corners = seen(getBoundingBox3dWorldPosition(position, rotation, scale));
    Projection ellipsoid;
    if (algorithm == Algorithm::Ellipsoid || algorithm == Algorithm::EllipsoidAndBase)
        ellipsoid = seen(getEllipsoid3dWorldPosition(position, rotation, scale, 4, 6));
    // An ellipsoid that wasn't requested has no points and keeps `inFront` true, so it doesn't
    // reject anything.
    if (!corners.inFront || !ellipsoid.inFront)
        return std::nullopt;

    if (!undistorted) {
        // Tested before distortion changes the points. Corners are enough: the ellipsoid lies
        // inside the 3D box, and at positive depth its projection stays within the hull of the
        // projected corners.
        if (outOfRange(corners.points, allowedOutOfRangeUndistorted))
            return std::nullopt;
        // Reached only by boxes in front of the camera and within range; for the others the result
        // is empty whatever the camera model.
        require(intrinsic.model == v1::CameraIntrinsicModel::PinHole, "Only PinHole model is supported for undistortion");
        require(intrinsic.distortion != nullptr, "Distortion parameters are required for undistortion");
        const auto extra = intrinsic.distortion_extra ? std::optional(*intrinsic.distortion_extra) : std::nullopt;
        const auto distort = [&](const std::vector<v1::Vector2>& points) {
            return distortCameraPoints(points, *intrinsic.info, *intrinsic.distortion, *intrinsic.resolution, extra);
        };
        corners.points = distort(corners.points);
        ellipsoid.points = distort(ellipsoid.points);
    }

    std::vector<v1::Vector2> points;
    switch (algorithm) {
    case Algorithm::BoxCorners:
        points = corners.points;
        break;
    case Algorithm::Ellipsoid:
        points = ellipsoid.points;
        break;
    case Algorithm::EllipsoidAndBase:
        points = ellipsoid.points;
        // Only the extremes of the points count, so the order of these indices has no effect on
        // the box.
        for (const std::size_t corner : { 0, 3, 1, 2 })
            points.push_back(corners.points[corner]);
        break;
    default:
        throw std::invalid_argument("Unknown algorithm ");
    }

    const v1::BoundingBox2D box = getBoundingBox2DAroundPoints(points);
    // Half of the growth goes to each side: x = 0.4 and width 0.2 with `boxScale` 1.5 give width
    // 0.3 and x = 0.35, the centre staying at 0.5. The result isn't clipped to the image.
    const double width = box.width() * boxScale;
    const double height = box.height() * boxScale;
    return v1::BoundingBox2D(
        box.x() - (width - box.width()) / 2, box.y() - (height - box.height()) / 2, width, height);
}

} // namespace lumivexio
