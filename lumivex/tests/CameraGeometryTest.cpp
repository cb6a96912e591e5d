/*
 * Checks the mapping between world points and image positions in both directions, with OpenCV as
 * the reference. Image positions are fractions of the width and height. A projection uses either
 * the camera's own matrix with its distortion or, when undistorting, a new matrix for a given
 * alpha and no distortion. The helpers build that reference from the camera's settings, and
 * makeSynthetic() gives many of the tests a common camera to start from. Other tests cover the
 * answer to bad input, the limit on repeated log lines, the check for being in sight and the Euler
 * angle helpers.
 */
#include "lumivex/Camera.h"
#include "lumivex/CameraMatrix.h"
#include "lumivex/Logger.h"
#include "lumivex/RotationHelpers.h"
#include "lumivex/tests/SyntheticCamera.h"
#include "lumivex/net/RecycledFrame.h"

#include "common/testing/FloodTally.h"
#include "common/testing/LogCapture.h"
#include "common/testing/ManualClock.h"
#include "lumivex/tests/TestSupport.h"

#include <QSignalSpy>

#include <opencv2/calib3d.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lumivex {
namespace {

using test::NaN;

// A 1280x720 camera 5 m above the origin, tilted a little, looking down at the floor.
void makeSynthetic(Camera& camera, bool distorted)
{
    // The focal lengths differ and the centre is off the middle of the image, so mixing up x and y
    // or assuming a centred image shows up.
    test::makePinhole(camera, 1000, 1010, 645, 355);
    if (distorted) {
        camera.setIntrinsicDistortionK1(-0.12);
        camera.setIntrinsicDistortionK2(0.03);
        camera.setIntrinsicDistortionP1(0.001);
        camera.setIntrinsicDistortionP2(-0.0005);
        camera.setIntrinsicDistortionK4(0.01);
        // Used when a caller asks for undistortion with an alpha outside 0 to 1.
        camera.setIntrinsicUndistortAlpha(0.3);
    }
    camera.setExtrinsicRotationInternal({3.0, 0.1, -0.05});
    camera.setExtrinsicPositionInternal({0.2, -0.3, 5});
}

cv::Matx33d intrinsics(const Camera& c)
{
    const auto& f = c.intrinsicOpticFocalInternal();
    const auto& p = c.intrinsicOpticCenterInternal();
    return {f[0], 0, p[0], 0, f[1], p[1], 0, 0, 1};
}

std::vector<double> distortion(const Camera& c)
{
    // The order is fixed by OpenCV: K3 comes after P1 and P2, not after K2. A swapped pair would
    // still compile and run but give other positions.
    return {c.intrinsicDistortionK1(), c.intrinsicDistortionK2(), c.intrinsicDistortionP1(), c.intrinsicDistortionP2(),
        c.intrinsicDistortionK3(), c.intrinsicDistortionK4(), c.intrinsicDistortionK5(), c.intrinsicDistortionK6(),
        c.intrinsicDistortionS1(), c.intrinsicDistortionS2(), c.intrinsicDistortionS3(), c.intrinsicDistortionS4(),
        c.intrinsicDistortionTauX(), c.intrinsicDistortionTauY()};
}

// The last two lie above the floor, so the height enters the projection as well.
const QVector<QVector3D> floorPoints = {{0, 0, 0}, {1, 1, 0}, {-1.5, 0.5, 0}, {2, -1, 0.5}, {0.3, -0.7, 1.8}};

TEST(CameraProjection, MatchesOpenCvWithAndWithoutUndistortion)
{
    for (const bool distorted : {false, true}) {
        Camera camera;
        makeSynthetic(camera, distorted);
        std::vector<cv::Point3d> world;
        for (const auto& p : floorPoints)
            world.emplace_back(p.x(), p.y(), p.z());
        const cv::Vec3d rvec(3.0, 0.1, -0.05);
        // The camera's position (0.2, -0.3, 5) with x and y negated, which is the translation
        // OpenCV expects.
        const cv::Vec3d tvec(-0.2, 0.3, 5);
        for (const bool undistort : {false, true}) {
            SCOPED_TRACE(std::string(distorted ? "distorted" : "ideal") + (undistort ? ", undistorted" : ""));
            cv::Matx33d matrix = intrinsics(camera);
            std::vector<double> coefficients = distortion(camera);
            if (undistort) {
                matrix = cv::getOptimalNewCameraMatrix(matrix, coefficients, {1280, 720}, 0.3, {1280, 720});
                // The new matrix describes the straightened image, so the distortion must not be
                // applied on top of it.
                coefficients.assign(14, 0);
            }
            std::vector<cv::Point2d> expected;
            cv::projectPoints(world, rvec, tvec, matrix, coefficients, expected);
            const QVector<QVector2D> got = camera.getVideoPositions(floorPoints, undistort);
            ASSERT_EQ(got.size(), floorPoints.size());
            for (int i = 0; i < got.size(); ++i) {
                // OpenCV gives pixels, the camera fractions of the image.
                EXPECT_FLOAT_EQ(got[i].x(), float(expected[std::size_t(i)].x / 1280));
                EXPECT_FLOAT_EQ(got[i].y(), float(expected[std::size_t(i)].y / 720));
            }
        }
    }
}

TEST(CameraProjection, TheOpticalAxisMeetsTheOpticalCentre)
{
    Camera camera;
    camera.setWidth(1280);
    camera.setHeight(720);
    camera.setIntrinsicOpticFocalInternal({1000, 1000});
    camera.setIntrinsicOpticCenterInternal({640, 180});
    // The camera stands at the origin without rotation, so this point is on its axis and lands on
    // the centre: 640 / 1280 = 0.5 and 180 / 720 = 0.25.
    EXPECT_EQ(camera.getVideoPosition(0, 0, 1), QVector2D(0.5f, 0.25f));
}

TEST(CameraProjection, ImageToWorldToImageRoundTrips)
{
    for (const bool distorted : {false, true}) {
        for (const bool undistort : {false, true}) {
            SCOPED_TRACE(std::string(distorted ? "distorted" : "ideal") + (undistort ? ", undistorted" : ""));
            Camera camera;
            makeSynthetic(camera, distorted);
            for (const QVector2D image : {QVector2D(0.5f, 0.5f), QVector2D(0.1f, 0.2f), QVector2D(0.9f, 0.75f)}) {
                for (const double height : {0.0, 1.2}) {
                    // One image position fits a whole ray; the given height picks the point where
                    // the ray meets that level.
                    const QVector3D world = camera.getWorldPosition(image.x(), image.y(), height, undistort);
                    EXPECT_NEAR(world.z(), height, 1e-5);
                    const QVector2D back = camera.getVideoPosition(world.x(), world.y(), world.z(), undistort);
                    // Measured in fractions of the image, so 1e-4 is about 0.13 pixels across and
                    // 0.07 down.
                    EXPECT_NEAR(back.x(), image.x(), 1e-4);
                    EXPECT_NEAR(back.y(), image.y(), 1e-4);
                }
            }
        }
    }
}

TEST(CameraProjection, FarPixelsAreClampedOnlyWithoutUndistortion)
{
    Camera camera;
    makeSynthetic(camera, false);
    const QVector3D clamped = camera.getWorldPosition(1.5, -0.5);
    // The input is limited here to 1.5 in x and -0.5 in y, so both calls follow the same ray.
    EXPECT_EQ(camera.getWorldPosition(10, -8), clamped);
    EXPECT_NE(camera.getWorldPosition(10, -8, 0, true, 0), camera.getWorldPosition(1.5, -0.5, 0, true, 0));
    const QVector2D back = camera.getVideoPosition(clamped.x(), clamped.y(), clamped.z());
    EXPECT_NEAR(back.x(), 1.5, 1e-4);
    EXPECT_NEAR(back.y(), -0.5, 1e-4);
}

TEST(CameraProjection, AlphaOutsideZeroToOneMeansTheCamerasOwn)
{
    Camera camera;
    makeSynthetic(camera, true);
    const QVector3D p = floorPoints[1];
    const auto at = [&](double alpha) { return camera.getVideoPosition(p.x(), p.y(), p.z(), true, alpha); };
    camera.setIntrinsicUndistortAlpha(0.3);
    const QVector2D own = at(0.3);
    // NaN needs its own care in a range check, because it compares false with both limits.
    EXPECT_EQ(at(-1), own);
    EXPECT_EQ(at(1.5), own);
    EXPECT_EQ(at(NaN), own);
    // Both ends of the range are valid values and do not select the camera's own alpha.
    EXPECT_NE(at(0), own);
    EXPECT_NE(at(1), own);
    EXPECT_NE(at(0), at(1));
}

TEST(CameraProjection, TheUndistortedMatrixFollowsEveryInputAtOnce)
{
    Camera camera;
    makeSynthetic(camera, true);
    const std::vector<std::function<void(Camera&)>> changes = {
        [](Camera& c) { c.setIntrinsicOpticFocalInternal({900, 900}); },
        [](Camera& c) { c.setIntrinsicOpticCenterInternal({600, 300}); },
        [](Camera& c) { c.setIntrinsicDistortionK1(-0.2); },
        [](Camera& c) { c.setIntrinsicDistortionTauY(0.01); },
        [](Camera& c) { c.setIntrinsicWidth(1000); },
        [](Camera& c) { c.setIntrinsicHeight(600); },
        [](Camera& c) { c.setIntrinsicUndistortAlpha(0.9); },
    };
    // The changes pile up on one camera and the matrix is read after each. A matrix kept from
    // before a change would not match OpenCV's fresh result.
    for (const auto& change : changes) {
        change(camera);
        const auto expected = cv::getOptimalNewCameraMatrix(intrinsics(camera), distortion(camera),
            {int(camera.intrinsicWidth()), int(camera.intrinsicHeight())}, camera.intrinsicUndistortAlpha(),
            {int(camera.intrinsicWidth()), int(camera.intrinsicHeight())});
        EXPECT_EQ(cvGetCameraMatrix(&camera, true), cv::Matx33d(expected));
    }
    // A null camera is allowed and gives a zero matrix.
    EXPECT_EQ(cvGetCameraMatrix(nullptr, true), cv::Matx33d::zeros());
    EXPECT_EQ(cvGetCameraMatrix(&camera, false), intrinsics(camera));
}

// A camera without a size is asked for its image positions on every frame by every view that
// draws on it: the line saying so goes a few times in full, then as a count a second.
TEST(CameraProjection, ASizelessCameraSaysSoAFewTimesThenCountsEachSecond)
{
    common::testing::ManualClock<Timestamp, std::int64_t> clock {1'000'000};
    common::testing::LogCapture<Logger> log;
    Camera camera;
    makeSynthetic(camera, false);
    camera.setWidth(0);
    const auto budget = Camera::SIZE_LINE_BUDGET;
    // More than the burst, so 30 calls are left without a line of their own.
    const int asked = budget.burst + 30;
    for (int i = 0; i < asked; ++i)
        EXPECT_TRUE(camera.getVideoPositions(floorPoints).isEmpty());
    EXPECT_EQ(log.count("Camera size isn't correct (0x720). Fail to getVideoPosition."), budget.burst);

    // Time moves only here. The next call falls after the interval, and the 30 dropped lines are
    // then reported as one count.
    clock.advance(budget.intervalMs);
    EXPECT_TRUE(std::isnan(camera.getVideoPosition(0, 0, 0).x()));
    const auto tally = common::testing::tallyFlood(log.lines(), "Camera size lines: ([0-9]+) more lines dropped over [0-9]+ ms",
        {"Camera size isn't correct (0x720)"});
    // Lines printed and lines counted as dropped must add up to the burst + 31 calls, so none is
    // lost.
    EXPECT_EQ(tally.accounted, std::uint64_t(asked + 1)) << log.text();
    EXPECT_EQ(log.count("more lines dropped"), 1) << log.text();
}

TEST(CameraProjection, FailuresGiveNaNAndALogLine)
{
    common::testing::LogCapture<Logger> log;
    Camera camera;
    makeSynthetic(camera, true);
    camera.setWidth(0);
    EXPECT_TRUE(camera.getVideoPositions(floorPoints).isEmpty());
    EXPECT_EQ(log.onlyLineWithoutAddress(), "error Camera size isn't correct (0x720). Fail to getVideoPosition.");
    // A single position has no empty list to return, so failure is NaN in both parts.
    const QVector2D none = camera.getVideoPosition(0, 0, 0);
    EXPECT_TRUE(std::isnan(none.x()) && std::isnan(none.y()));

    struct Case {
        const char* name;
        std::function<void(Camera&)> change;
        double worldZ;
        bool undistort;
    };
    // The last two ask for undistortion, because its matrix is computed from the calibration size.
    const Case cases[] = {
        {"no focal length", [](Camera& c) { c.setIntrinsicOpticFocalInternal({0, 0}); }, 0, false},
        {"NaN height", [](Camera&) {}, NaN, false},
        {"no calibration size", [](Camera& c) { c.setIntrinsicWidth(NaN); }, 0, true},
        {"negative calibration size", [](Camera& c) { c.setIntrinsicHeight(-720); }, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Camera broken;
        makeSynthetic(broken, true);
        c.change(broken);
        // Drops the lines of earlier cases and of the setup, so at least one line must come from
        // the call below.
        log.clear();
        const QVector3D world = broken.getWorldPosition(0.5, 0.5, c.worldZ, c.undistort);
        EXPECT_TRUE(std::isnan(world.x()) && std::isnan(world.y()) && std::isnan(world.z()));
        EXPECT_GE(log.lines().size(), 1u);
    }
}

TEST(CameraProjection, InSightIsInFrontAndInsideTwiceTheOpticalCentre)
{
    Camera camera;
    test::makePinhole(camera, 1000, 1000, 600, 300);
    const cv::Matx33d k = cvGetCameraMatrix(&camera, true, 0.0);
    // The world point in front of the camera (at 2 m) that it sees at pixel (u, v).
    const auto seenAt = [&k](double u, double v) {
        // The projection reversed: the distance from the centre over the focal length, times the
        // depth of 2. At the centre both differences are 0, which gives a point on the axis.
        return cv::Vec3d((u - k(0, 2)) / k(0, 0) * 2, (v - k(1, 2)) / k(1, 1) * 2, 2);
    };
    struct Case {
        double u;
        double v;
        double amountOutside;
        bool inSight;
    };
    // The limit is twice the optical centre, 1200 x 600, and not the video size of 1280 x 720, so
    // 1201 is already outside. The cases fit a margin of amountOutside times the centre on each
    // side: 0.1 gives 60 and 30 pixels, so -50 passes, -70 does not, and 631 is just beyond 630.
    const Case cases[] = {
        {1, 1, 0, true},
        {1199, 599, 0, true},
        {-1, 300, 0, false},
        {1201, 300, 0, false},
        {600, 601, 0, false},
        {-50, 300, 0.1, true},
        {1250, 300, 0.1, true},
        {600, -25, 0.1, true},
        {-70, 300, 0.1, false},
        {600, 631, 0.1, false},
    };
    for (const Case& c : cases) {
        const cv::Vec3d p = seenAt(c.u, c.v);
        EXPECT_EQ(camera.isWorldPositionInSight(p[0], p[1], p[2], c.amountOutside), c.inSight)
            << c.u << ", " << c.v << " outside " << c.amountOutside;
    }
    // Divided by its depth, this point would land on the optical centre too, so the sign of the
    // depth has to be checked separately.
    EXPECT_FALSE(camera.isWorldPositionInSight(0, 0, -2)) << "behind the camera";
    EXPECT_FALSE(camera.isWorldPositionInSight(0, 0, 0)) << "at the camera";
}

TEST(CameraHelpers, EulerAnglesRoundTripThroughTheTransform)
{
    // The angles are in degrees and stay well away from 90, where Euler angles stop being unique.
    const QVector3D angles(10, -30, 45);
    const QMatrix4x4 transform = transformFromPositionAndEulerAngles({1, 2, 3}, angles);
    EXPECT_EQ(transform.column(3).toVector3D(), QVector3D(1, 2, 3));
    // The normal matrix is the inverse transpose of the upper 3 x 3 part. For a pure rotation that
    // is the rotation itself, so the translation (1, 2, 3) plays no part.
    const QVector3D back = eulerAnglesFromRotationMatrix(transform.normalMatrix());
    EXPECT_NEAR(back.x(), angles.x(), 1e-3);
    EXPECT_NEAR(back.y(), angles.y(), 1e-3);
    EXPECT_NEAR(back.z(), angles.z(), 1e-3);
    // A quarter yaw turns x into -z.
    const QVector3D turned = transformFromPositionAndEulerAngles({}, {0, 90, 0}).map(QVector3D(1, 0, 0));
    EXPECT_NEAR(turned.z(), -1, 1e-6);
}

} // namespace
} // namespace lumivex
