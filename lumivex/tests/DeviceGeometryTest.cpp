/*
 * Checks the pose arithmetic between a device and its cameras in both directions. A camera's
 * extrinsic pose, combined with its intrinsic one, gives the device pose, and a device pose
 * combined with each camera's intrinsics gives the extrinsics back. The tests place cameras
 * through a helper, set one side, run the computation and compare the other side within a
 * tolerance. They also pin which cameras follow, and when signals and change marks must stay out.
 */
#include "lumivex/Device.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace lumivex {
namespace {

using Vec = std::array<double, 3>;

void expectNear(const Vec& actual, const Vec& expected, double tolerance = 1e-4)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << i;
}

void expectNear(const QVector3D& actual, const Vec& expected, double tolerance = 1e-4)
{
    expectNear(Vec{actual.x(), actual.y(), actual.z()}, expected, tolerance);
}

// The intrinsic pose is the camera's place relative to the device; a rotation left out is zero, so
// positions then simply add up.
Camera* addCamera(Device& device, std::uint32_t uid, const Vec& intrinsicPosition, const Vec& intrinsicRotation = {})
{
    return device.cameras()->insert(uid, [&](Camera* camera) {
        camera->setIntrinsicPositionInternal(intrinsicPosition);
        camera->setIntrinsicRotationInternal(intrinsicRotation);
    });
}

TEST(DeviceGeometry, ACameraAtTheDeviceOriginGivesTheDeviceItsPose)
{
    Device device;
    Camera* camera = addCamera(device, 1, {});
    camera->setExtrinsicPositionInternal({1, 2, 3});
    camera->setExtrinsicRotationInternal({10, 20, 30});
    device.computeDevicePositionFromCamera(*camera);
    expectNear(device.position(), {1, 2, 3});
    // Angles are in degrees and get ten times the tolerance of positions.
    expectNear(device.rotation(), {10, 20, 30}, 1e-3);
    EXPECT_TRUE(device.replicatedAttributesChanged() & (1u << IDevice::CONFIGURATION_GROUP));
}

// The device pose is A⁻¹·B and a camera's world pose A·D, as 4 by 4 transforms.
TEST(DeviceGeometry, PosesComposeAsTransforms)
{
    Device device;
    Camera* camera = addCamera(device, 1, {0.5, 0, 0}, {0, 90, 0});
    camera->setExtrinsicPositionInternal({1, 0, 0});
    device.computeDevicePositionFromCamera(*camera);
    // A = T(0.5, 0, 0)·R(yaw 90); A⁻¹ = R(-90)·T(-0.5, 0, 0); A⁻¹·T(1, 0, 0) translates by R(-90)·(0.5, 0, 0).
    expectNear(device.position(), {0, 0, 0.5});
    expectNear(device.rotation(), {0, -90, 0}, 1e-3);

    // With the device at the identity pose, A·D is just A, so the camera's extrinsics must equal
    // its intrinsics.
    device.setWorldPosition(0, 0, 0, 0, 0, 0);
    expectNear(camera->extrinsicPositionInternal(), {0.5, 0, 0});
    expectNear(camera->extrinsicRotationInternal(), {0, 90, 0}, 1e-3);
}

TEST(DeviceGeometry, SetWorldPositionMovesEveryCamera)
{
    Device device;
    Camera* camera = addCamera(device, 1, {0.1, 0, 0});
    device.setWorldPosition(1, 2, 3, 0, 0, 0);
    expectNear(device.position(), {1, 2, 3});
    expectNear(camera->extrinsicPositionInternal(), {1.1, 2, 3});

    // The same pose again: no device change, the cameras are still recomputed.
    camera->setExtrinsicPositionInternal({9, 9, 9});
    // Created after the first move, so it counts only what the repeated pose emits.
    QSignalSpy positionSpy(&device, &IDevice::positionChanged);
    device.setWorldPosition(1, 2, 3, 0, 0, 0);
    EXPECT_EQ(positionSpy.count(), 0);
    expectNear(camera->extrinsicPositionInternal(), {1.1, 2, 3});

    // Unchanged extrinsics: no signal, no mark.
    camera->resetReplicatedAttributesChanged();
    QSignalSpy extrinsicSpy(camera, &ICamera::extrinsicPositionChanged);
    device.setWorldPosition(1, 2, 3, 0, 0, 0);
    EXPECT_EQ(extrinsicSpy.count(), 0);
    EXPECT_EQ(camera->replicatedAttributesChanged(), 0u);
}

TEST(DeviceGeometry, LinkedCamerasFollowExceptTheOneNamed)
{
    Device device;
    Camera* named = addCamera(device, 1, {0.1, 0, 0});
    Camera* linked = addCamera(device, 2, {0.2, 0, 0});
    Camera* unlinked = addCamera(device, 3, {0.3, 0, 0});
    unlinked->setLinkedCalibration(false);
    // setPosition stores the device pose alone: the named camera's extrinsics, still zero below,
    // show that no camera is moved by it.
    device.setPosition({1, 0, 0});
    // Camera 1 is passed over as the source, and camera 3 as unlinked; camera 2 lands at 1 + 0.2 =
    // 1.2.
    device.computeLinkedCamerasPositionFromCamera(1);
    expectNear(named->extrinsicPositionInternal(), {0, 0, 0});
    expectNear(linked->extrinsicPositionInternal(), {1.2, 0, 0});
    expectNear(unlinked->extrinsicPositionInternal(), {0, 0, 0});
    // No camera has uid 99, so none is passed over as the source and camera 1 now moves too, to 1
    // + 0.1 = 1.1.
    device.computeLinkedCamerasPositionFromCamera(99);
    expectNear(named->extrinsicPositionInternal(), {1.1, 0, 0});
}

TEST(DeviceGeometry, ACalibratedFirstOrLinkedCameraMovesTheDevice)
{
    Device device;
    Camera* first = addCamera(device, 1, {});
    Camera* second = addCamera(device, 2, {});
    second->setLinkedCalibration(false);
    first->setLinkedCalibration(false);
    second->setExtrinsicPositionInternal({5, 0, 0});
    // The second camera is neither first nor linked, so its calibration leaves the device where it
    // was.
    emit second->calibrated();
    EXPECT_EQ(device.position(), QVector3D());
    first->setExtrinsicPositionInternal({4, 0, 0});
    // Also unlinked, but being the first camera is enough to move the device.
    emit first->calibrated();
    expectNear(device.position(), {4, 0, 0});
}

TEST(DeviceGeometry, WithoutCamerasOnlyTheDevicePoseMoves)
{
    Device device;
    device.projectCalibrationPoints();
    device.computeLinkedCamerasPositionFromCamera(1);
    EXPECT_EQ(device.replicatedAttributesChanged(), 0u);
    device.setWorldPosition(1, 2, 3, 4, 5, 6);
    // Exact comparison: the pose given is kept as it is, with no rounding from a transform.
    EXPECT_EQ(device.position(), QVector3D(1, 2, 3));
    EXPECT_EQ(device.rotation(), QVector3D(4, 5, 6));
}

} // namespace
} // namespace lumivex
