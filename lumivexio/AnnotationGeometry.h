#pragma once

#include "lumivexio/AnnotationTo2DBoundingBoxAlgorithm.h"
#include "lumivexio/Schema.h"

#include <optional>
#include <vector>

// Annotated trackers (3D boxes given by position, rotation in radians and scale in metres) as
// world points, seen by a calibrated camera in normalised image coordinates (pixels divided by
// the calibration resolution). Pure functions; errors are exceptions.
namespace lumivexio {

// The centre and the ends of the three axes, 7 points.
std::vector<v1::Vector3> getPoint3dWorldPosition(
    const v1::Vector3& position, const v1::Vector3& rotation, const v1::Vector3& scale);
// The 8 corners: 0 to 3 the face at local z = -0.5, 4 to 7 the one at z = 0.5, going round the
// same way.
std::vector<v1::Vector3> getBoundingBox3dWorldPosition(
    const v1::Vector3& position, const v1::Vector3& rotation, const v1::Vector3& scale);
// The inscribed ellipsoid, stack by stack from the pole at z = -0.5 to the one at 0.5, each of
// `slices` points. invalid_argument for slices or stacks below 1, and for a single stack.
std::vector<v1::Vector3> getEllipsoid3dWorldPosition(
    const v1::Vector3& position, const v1::Vector3& rotation, const v1::Vector3& scale, int slices, int stacks);

// One image point per world point, without lens distortion; a point behind the camera projects
// mirrored. runtime_error "info resolution is invalid" for a negative width or height.
std::vector<v1::Vector2> projectWorldPointsToCameraPoints(const std::vector<v1::Vector3>& points,
    const v1::CameraIntrinsicInfo& info, const v1::ImageResolutionReal& resolution, const v1::Vector3& translation,
    const v1::Vector3& rotation);

// (0, 0, 0, 0) for no point.
v1::BoundingBox2D getBoundingBox2DAroundPoints(const std::vector<v1::Vector2>& points);
// Whether at least the fraction `overlap` (in ]0, 1]) of the box lies in the image.
bool isBoundingBox2DInSight(const v1::BoundingBox2D& box, double overlap);

// The box around the annotation as the camera sees it, grown by `boxScale` about its centre.
// For the camera's raw image (`undistorted` false) the points are distorted first, and there is
// no box when a corner lies more than `allowedOutOfRangeUndistorted` outside the image. There is
// never a box when a point lies at or behind the camera plane.
std::optional<v1::BoundingBox2D> get2DBoundingBoxFromAnnotation(const v1::Vector3& position,
    const v1::Vector3& rotation, const v1::Vector3& scale, const v1::CameraIntrinsicParametersT& intrinsic,
    const v1::CameraExtrinsicParametersT& extrinsic, AnnotationTo2DBoundingBoxAlgorithm algorithm, bool undistorted,
    double boxScale, double allowedOutOfRangeUndistorted);

} // namespace lumivexio
