// The device pose and its cameras' poses: positions and Euler angles in degrees composed as
// 4 by 4 transforms, in single precision.
#include "lumivex/Device.h"

#include "lumivex/RotationHelpers.h"
#include "lumivex/VectorPrecision.h"

namespace lumivex {

namespace {

// The camera's pose relative to the device, narrowed to float because QMatrix4x4 is single
// precision.
QMatrix4x4 intrinsicTransform(const Camera& camera)
{
    return transformFromPositionAndEulerAngles(
        narrowed(camera.intrinsicPositionInternal()), narrowed(camera.intrinsicRotationInternal()));
}

QVector3D translationOf(const QMatrix4x4& m) { return m.column(3).toVector3D(); }

} // namespace

// Solves world = intrinsic * device for the device, the reverse of
// computeCamerasExtrinsicFromDeviceExtrinsic, so the factor order must match there. For pure
// translations, a world x of 5 and an intrinsic x of 1 give a device x of 4.
void Device::computeDevicePositionFromCamera(const Camera& camera)
{
    const QMatrix4x4 world = transformFromPositionAndEulerAngles(
        narrowed(camera.extrinsicPositionInternal()), narrowed(camera.extrinsicRotationInternal()));
    const QMatrix4x4 pose = intrinsicTransform(camera).inverted() * world;
    setPosition(translationOf(pose));
    setRotation(eulerAnglesFromRotationMatrix(pose.toGenericMatrix<3, 3>()));
}

// An empty predicate selects all cameras; otherwise those it rejects keep their pose and points.
// The calibration points are recomputed last because they depend on the extrinsic pose just set.
void Device::computeCamerasExtrinsicFromDeviceExtrinsic(const CameraPredicate& predicate)
{
    const QMatrix4x4 device = transformFromPositionAndEulerAngles(position(), rotation());
    for (const auto& row : _cameras->rows()) {
        Camera& camera = *row.item;
        if (predicate && !predicate(camera))
            continue;
        const QMatrix4x4 pose = intrinsicTransform(camera) * device;
        camera.setExtrinsicPositionInternal(widened(translationOf(pose)));
        camera.setExtrinsicRotationInternal(widened(eulerAnglesFromRotationMatrix(pose.toGenericMatrix<3, 3>())));
        camera.computeCalibrationPointPositionFromExtrinsic();
    }
}

// Both device setters must come first, since the camera poses are computed from the stored
// position and rotation.
void Device::setWorldPosition(float tx, float ty, float tz, float rx, float ry, float rz)
{
    setPosition({tx, ty, tz});
    setRotation({rx, ry, rz});
    computeCamerasExtrinsicFromDeviceExtrinsic({});
}

// Uses the device pose as it stands, so that pose must already agree with the given camera. That
// camera itself is left out and keeps its pose, as do cameras without linked calibration.
void Device::computeLinkedCamerasPositionFromCamera(quint32 cameraUid)
{
    computeCamerasExtrinsicFromDeviceExtrinsic(
        [cameraUid](const Camera& camera) { return camera.uid() != cameraUid && camera.linkedCalibration(); });
}

// Refreshes the points from the current camera poses without changing any pose.
void Device::projectCalibrationPoints()
{
    for (const auto& row : _cameras->rows())
        row.item->computeCalibrationPointPositionFromExtrinsic();
}

} // namespace lumivex
