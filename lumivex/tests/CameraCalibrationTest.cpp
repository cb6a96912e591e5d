/*
 * Places known markers on the floor, lets a camera project them into calibration points, wipes its
 * pose and checks that calibrate() finds the pose again, or refuses and changes nothing. Scene
 * carries this setup: it attaches the markers, and placePoints() must run before calibrate()
 * because the projected points are its input. Further tests check how points are matched to
 * markers by uid, and how autoCalibrateStaticAgc() turns the darkest and brightest pixel of a
 * frame into the two bounds.
 */
#include "lumivex/Camera.h"
#include "lumivex/Logger.h"
#include "lumivex/net/RecycledFrame.h"
#include "lumivex/tests/SyntheticCamera.h"

#include "common/testing/LogCapture.h"
#include "lumivex/tests/TestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lumivex {
namespace {

using test::NaN;
const std::array<double, 3> truePosition{0.4, -0.25, 6};
// The rotation vector is about 2.9 rad long and lies nearly along x, so it is close to a half
// turn: the camera hangs above the markers on z = 0 and looks down at them.
const std::array<double, 3> trueRotation{2.9, 0.15, -0.1};

// A 1280x720 camera with a little distortion, and markers on the floor at the given uids.
struct Scene {
    Camera camera;
    CalibrationMarkerList markers;

    explicit Scene(const std::vector<std::pair<std::uint32_t, QVector3D>>& placed)
    {
        test::makePinhole(camera, 1000, 1000, 640, 360);
        // A non-zero k1 moves the points away from an ideal pinhole image, so solving without the
        // distortion would give a shifted pose.
        camera.setIntrinsicDistortionK1(-0.05);
        for (const auto& [uid, position] : placed)
            markers.insert(uid, [position = position](CalibrationMarker* m) { m->setPosition(position); });
        // Attached last, when the list is complete. The camera then has a point for each marker,
        // which the tests look up by uid.
        camera.setCalibrationMarkers(&markers);
    }

    // The points where the camera at the true pose sees the markers; then the camera forgets its pose.
    void placePoints()
    {
        camera.setExtrinsicPositionInternal(truePosition);
        camera.setExtrinsicRotationInternal(trueRotation);
        camera.computeCalibrationPointPositionFromExtrinsic();
        // A pose far from the true one, so calibrate() cannot pass by leaving it as it was. The
        // points keep the positions just computed.
        camera.setExtrinsicPositionInternal({0, 0, 1});
        camera.setExtrinsicRotationInternal({0, 0, 0});
    }
};

// Four corners of a 4 by 3 rectangle, then a point inside it, all at z = 0. The order matters,
// since tests take the first three, four or five: three are refused, four are the minimum.
const std::vector<std::pair<std::uint32_t, QVector3D>> floorSquare = {
    {1, {-2, -1.5, 0}}, {2, {2, -1.5, 0}}, {3, {2, 1.5, 0}}, {4, {-2, 1.5, 0}}, {5, {0.5, 0.25, 0}}};

TEST(CameraCalibration, CoplanarMarkersRecoverThePose)
{
    for (const std::size_t count : {std::size_t{4}, std::size_t{5}}) {
        SCOPED_TRACE(count);
        Scene scene({floorSquare.begin(), floorSquare.begin() + std::ptrdiff_t(count)});
        scene.placePoints();
        QSignalSpy calibrated(&scene.camera, &Camera::calibrated);
        EXPECT_TRUE(scene.camera.calibrate());
        EXPECT_EQ(calibrated.count(), 1);
        for (int i = 0; i < 3; ++i) {
            // The points are stored in single precision, so the pose comes back close to the true
            // one but not exactly.
            EXPECT_NEAR(scene.camera.extrinsicPositionInternal()[std::size_t(i)], truePosition[std::size_t(i)], 1e-3);
            EXPECT_NEAR(scene.camera.extrinsicRotationInternal()[std::size_t(i)], trueRotation[std::size_t(i)], 1e-4);
        }
        const auto p = scene.camera.extrinsicPositionInternal();
        EXPECT_EQ(p[0], double(float(p[0]))) << "rounded to single precision";
    }
}

TEST(CameraCalibration, RefusalsKeepThePose)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::uint32_t, QVector3D>> markers;
        // Runs after the points are placed, so it damages input that was good until then.
        std::function<void(Scene&)> spoil;
        const char* warning;
    };
    const Case cases[] = {
        {"three markers", {floorSquare.begin(), floorSquare.begin() + 3}, [](Scene&) {},
            "warning Fail to calibrate: 3 markers seen, 4 needed"},
        {"a NaN marker", floorSquare,
            [](Scene& s) { s.markers.item(2)->setPosition({float(NaN), 0, 0}); },
            "warning Fail to calibrate: marker 2 is not finite"},
        {"a NaN point", floorSquare,
            [](Scene& s) { s.camera.calibrationPoints()->item(3)->setPosition({0.5f, float(NaN)}); },
            "warning Fail to calibrate: marker 3 is not finite"},
        {"points of other markers", floorSquare,
            [](Scene& s) {
                // The points keep their uids 2 to 5 but now name marker 99, which is not in the
                // list. Only point 1 still pairs with a marker, hence 1 seen.
                for (std::uint32_t uid = 2; uid <= 5; ++uid)
                    s.camera.calibrationPoints()->item(uid)->setMarkerUid(99);
            },
            "warning Fail to calibrate: 1 markers seen, 4 needed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Captures from before the scene is built, so the single expected line also shows that the
        // setup logs nothing.
        common::testing::LogCapture<Logger> log;
        Scene scene(c.markers);
        scene.placePoints();
        c.spoil(scene);
        const auto before = scene.camera.extrinsicPositionInternal();
        QSignalSpy calibrated(&scene.camera, &Camera::calibrated);
        // The setup may have marked attributes as changed; after this reset the 0 below speaks for
        // calibrate() alone.
        scene.camera.resetReplicatedAttributesChanged();
        EXPECT_FALSE(scene.camera.calibrate());
        EXPECT_EQ(calibrated.count(), 0);
        EXPECT_EQ(scene.camera.extrinsicPositionInternal(), before);
        EXPECT_EQ(scene.camera.replicatedAttributesChanged(), 0u);
        EXPECT_EQ(log.onlyLineWithoutAddress(), c.warning);
    }
    Camera alone;
    EXPECT_FALSE(alone.calibrate()) << "no marker list";
}

TEST(CameraCalibration, PointsFollowTheMarkers)
{
    CalibrationMarkerList markers;
    for (const std::uint32_t uid : {1u, 2u, 5u})
        markers.insert(uid);
    Camera camera;
    // Point 1 has a position before its marker arrives, and point 7 has no marker in the list.
    // Attaching must keep both and add only 2 and 5.
    camera.calibrationPoints()->insert(1, [](CalibrationPoint* p) { p->setPosition({0.25f, 0.5f}); });
    camera.calibrationPoints()->insert(7, [](CalibrationPoint* p) { p->setMarkerUid(7); });
    QSignalSpy changed(&camera, &Camera::calibrationMarkersChanged);
    EXPECT_TRUE(camera.setCalibrationMarkers(&markers));
    EXPECT_FALSE(camera.setCalibrationMarkers(&markers));
    EXPECT_EQ(changed.count(), 1);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> points;
    for (const auto& row : camera.calibrationPoints()->rows())
        points.emplace_back(row.uid, row.item->markerUid());
    EXPECT_EQ(points, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{1, 1}, {2, 2}, {5, 5}, {7, 7}}));
    EXPECT_EQ(camera.calibrationPoints()->item(1)->position(), QVector2D(0.25f, 0.5f));

    // Without a marker 7, point 7 keeps its place when the points are recomputed.
    test::makePinhole(camera, 1000, 1000, 640, 360);
    camera.setExtrinsicPositionInternal({0, 0, 4});
    camera.calibrationPoints()->item(7)->setPosition({0.1f, 0.1f});
    camera.computeCalibrationPointPositionFromExtrinsic();
    EXPECT_EQ(camera.calibrationPoints()->item(7)->position(), QVector2D(0.1f, 0.1f));
    // Marker 1 was never moved and is seen on the optical axis, so it lands on the optical centre:
    // 640 / 1280 and 360 / 720 give 0.5 each, replacing the earlier position.
    EXPECT_EQ(camera.calibrationPoints()->item(1)->position(), QVector2D(0.5f, 0.5f));
    EXPECT_TRUE(camera.setCalibrationMarkers(nullptr));
}

net::SharedFrame frameOf8(const std::vector<std::uint8_t>& pixels)
{
    auto frame = std::make_shared<net::RecycledFrame>(std::uint32_t(pixels.size()));
    std::copy(pixels.begin(), pixels.end(), frame->buffer());
    return frame;
}

net::SharedFrame frameOf16(const std::vector<std::uint16_t>& samples)
{
    auto frame = std::make_shared<net::RecycledFrame>(0);
    // The byte buffer stays empty and the samples go to the second one. Its length is given in
    // samples and must be set before the copy, which needs the room.
    frame->setLength2(std::uint32_t(samples.size()));
    std::copy(samples.begin(), samples.end(), frame->buffer2());
    return frame;
}

TEST(CameraAgc, BoundsFromTheDarkestAndBrightestPixels)
{
    struct Case {
        const char* name;
        int type;
        int pixelDepth;
        net::SharedFrame frame;
        float lower;
        float upper;
        const char* warning; // null: calibrated
    };
    // A bound is the pixel value over the full range of its storage: 51 / 255 and 13107 / 65535
    // are 0.2, 204 / 255 and 52428 / 65535 are 0.8. The 14-bit case divides by 65535 too, not by
    // 16383. 0.345 and 0.365 are the bounds of an untouched camera. Depth 12 reads the 16-bit
    // buffer, so a frame with just one byte counts as empty.
    const Case cases[] = {
        {"8 bits", 3, 8, frameOf8({120, 51, 204, 99}), 0.2f, 0.8f, nullptr},
        {"16 bits", 3, 14, frameOf16({30000, 13107, 52428}), 0.2f, 0.8f, nullptr},
        {"16 bits at 16", 3, 16, frameOf16({0, 65535}), 0.f, 1.f, nullptr},
        {"visible", 1, 8, frameOf8({51, 204}), 0.345f, 0.365f, "warning Fail to calibrate agc on non thermal camera"},
        {"no frame", 3, 8, nullptr, 0.345f, 0.365f, "warning Fail to calibrate agc because there is no frame"},
        {"empty 8 bits", 3, 8, frameOf8({}), 0.345f, 0.365f, "warning Fail to calibrate agc: No frame"},
        {"empty 16 bits", 3, 12, frameOf16({}), 0.345f, 0.365f, "warning Fail to calibrate agc: No frame"},
        {"one byte at 16 bits", 3, 12, frameOf8({7}), 0.345f, 0.365f, "warning Fail to calibrate agc: No frame"},
        {"32 bits", 3, 32, frameOf8({1, 2, 3, 4}), 0.345f, 0.365f, "warning Fail to calibrate agc pixel depth is too big"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        common::testing::LogCapture<Logger> log;
        Camera camera;
        camera.setType(c.type);
        camera.setPixelDepth(c.pixelDepth);
        camera.setFrame(c.frame);
        camera.resetReplicatedAttributesChanged();
        camera.autoCalibrateStaticAgc();
        EXPECT_FLOAT_EQ(camera.agcLowerBound(), c.lower);
        EXPECT_FLOAT_EQ(camera.agcUpperBound(), c.upper);
        if (c.warning) {
            EXPECT_EQ(log.onlyLineWithoutAddress(), c.warning);
            EXPECT_EQ(camera.replicatedAttributesChanged(), 0u);
        } else {
            EXPECT_TRUE(log.lines().empty());
            // Exactly one bit: both bounds belong to the same group, and nothing else may be
            // marked.
            EXPECT_EQ(camera.replicatedAttributesChanged(), std::uint64_t{1} << ICamera::AGC_GROUP);
        }
    }
}

} // namespace
} // namespace lumivex
