/*
 * Checks the overlay geometry against independent references: OpenCV called directly for the
 * undistorted boxes, hand-computed points for the ellipsoid samples, and the camera's own
 * single-point projection for their image positions. Cameras start as a synthetic pinhole, and
 * distortion is added on top where a test needs it. Refused input is tested beside the good cases,
 * because a null camera, a bad calibration size and bad sample counts are each answered
 * differently.
 */
#include "engines/geometry/OverlayGeometry.h"

#include "lumivex/Camera.h"
#include "lumivex/tests/SyntheticCamera.h"

#include <opencv2/calib3d.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace tesmir {
namespace {

using Box = std::tuple<float, float, float, float>;

// Compares x, y, width and height in that order, each within the tolerance by itself.
void expectBox(const Box& actual, const Box& expected, float tolerance)
{
    EXPECT_NEAR(std::get<0>(actual), std::get<0>(expected), tolerance);
    EXPECT_NEAR(std::get<1>(actual), std::get<1>(expected), tolerance);
    EXPECT_NEAR(std::get<2>(actual), std::get<2>(expected), tolerance);
    EXPECT_NEAR(std::get<3>(actual), std::get<3>(expected), tolerance);
}

// Sets terms beyond the five-coefficient model (K4 and S1), so an implementation that passed on
// fewer coefficients would miss the reference. The stored alpha of 0.25 differs from the 0.75 a
// test passes in, which shows which of the two was used.
void distort(lumivex::Camera& camera)
{
    camera.setIntrinsicDistortionK1(-0.3);
    camera.setIntrinsicDistortionK2(0.1);
    camera.setIntrinsicDistortionP1(0.002);
    camera.setIntrinsicDistortionP2(-0.001);
    camera.setIntrinsicDistortionK3(-0.02);
    camera.setIntrinsicDistortionK4(0.01);
    camera.setIntrinsicDistortionS1(0.001);
    camera.setIntrinsicUndistortAlpha(0.25);
}

// The box of OpenCV's own undistortion of the four corners, in normalised units.
Box openCvBox(const lumivex::Camera& camera, const Box& box, double alpha)
{
    const cv::Matx33d k(camera.intrinsicOpticFocal().x(), 0, camera.intrinsicOpticCenter().x(), 0,
        camera.intrinsicOpticFocal().y(), camera.intrinsicOpticCenter().y(), 0, 0, 1);
    // OpenCV reads the coefficients by position: k1, k2, p1, p2, k3 to k6, s1 to s4, then the two
    // tilt angles. P1 and P2 therefore stand between K2 and K3.
    const std::vector<double> d{camera.intrinsicDistortionK1(), camera.intrinsicDistortionK2(),
        camera.intrinsicDistortionP1(), camera.intrinsicDistortionP2(), camera.intrinsicDistortionK3(),
        camera.intrinsicDistortionK4(), camera.intrinsicDistortionK5(), camera.intrinsicDistortionK6(),
        camera.intrinsicDistortionS1(), camera.intrinsicDistortionS2(), camera.intrinsicDistortionS3(),
        camera.intrinsicDistortionS4(), camera.intrinsicDistortionTauX(), camera.intrinsicDistortionTauY()};
    const cv::Size size(1280, 720);
    const cv::Mat p = cv::getOptimalNewCameraMatrix(k, d, size, alpha, size, nullptr, false);
    const auto [x, y, w, h] = box;
    // All four corners are needed: distortion moves each by its own amount, so two opposite ones
    // would not give the extremes.
    std::vector<cv::Point2d> corners{{x * 1280.0, y * 720.0}, {(x + w) * 1280.0, (y + h) * 720.0},
        {x * 1280.0, (y + h) * 720.0}, {(x + w) * 1280.0, y * 720.0}};
    std::vector<cv::Point2d> out;
    // Passing `p` turns the result back into pixels of the new image; without it OpenCV would
    // return coordinates in units of the focal length.
    cv::undistortPoints(corners, out, k, d, cv::noArray(), p);
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    for (const auto& point : out) {
        minX = std::min(minX, point.x);
        maxX = std::max(maxX, point.x);
        minY = std::min(minY, point.y);
        maxY = std::max(maxY, point.y);
    }
    return {float(minX / 1280), float(minY / 720), float((maxX - minX) / 1280), float((maxY - minY) / 720)};
}

TEST(UndistortBbox, WithoutDistortionTheBoxStays)
{
    lumivex::Camera camera;
    lumivex::test::makePinhole(camera, 900, 900, 640, 360);
    const Box box{0.2f, 0.3f, 0.25f, 0.1f};
    // With no coefficients and the camera matrix kept, undistortion is the identity. The tolerance
    // of 1e-5 is about 0.013 pixels across 1280.
    expectBox(undistortBbox(&camera, 0.2f, 0.3f, 0.25f, 0.1f, false, -1), box, 1e-5f);
}

TEST(UndistortBbox, MatchesOpenCvOnADistortedCamera)
{
    lumivex::Camera camera;
    lumivex::test::makePinhole(camera, 900, 880, 650, 350);
    distort(camera);
    const Box box{0.05f, 0.1f, 0.3f, 0.6f};
    const Box plain = undistortBbox(&camera, 0.05f, 0.1f, 0.3f, 0.6f, true, 0.75f);
    expectBox(plain, openCvBox(camera, box, 0.75), 1e-5f);
    EXPECT_GT(std::get<2>(plain), 0.3f) << "barrel distortion squeezed the corner box";

    // Alpha outside 0..1 takes the camera's own.
    expectBox(undistortBbox(&camera, 0.05f, 0.1f, 0.3f, 0.6f, true, 2.0f), openCvBox(camera, box, 0.25), 1e-5f);
    // A null camera throws here, whereas the ellipsoid's 2D points answer it with an empty
    // optional.
    EXPECT_THROW(undistortBbox(nullptr, 0, 0, 1, 1, false, -1), std::invalid_argument);
}

// A calibration size that is not a whole image is refused before any cast to int.
TEST(UndistortBbox, RefusesABadCalibrationSize)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A NaN fails every ordered comparison, so a plain "too small or too large" test would let it
    // through. 1e30 does not fit an int, where the cast would be undefined behaviour, and 0.5
    // would be cut to 0 pixels.
    for (const auto& [width, height] : {std::pair{nan, 720.0}, std::pair{1280.0, nan}, std::pair{1e30, 720.0},
             std::pair{1280.0, -1e30}, std::pair{0.0, 720.0}, std::pair{1280.0, 0.5}}) {
        lumivex::Camera camera;
        lumivex::test::makePinhole(camera, 900, 880, 650, 350);
        distort(camera);
        camera.setIntrinsicWidth(width);
        camera.setIntrinsicHeight(height);
        // The size is refused in both modes, not only where OpenCV needs it to compute the optimal
        // matrix.
        for (const bool useNewCameraMatrix : {true, false})
            EXPECT_THROW(undistortBbox(&camera, 0.1f, 0.1f, 0.2f, 0.2f, useNewCameraMatrix, 0.5f), std::runtime_error)
                << width << " x " << height;
    }
}

TEST(Ellipsoid, SamplesRingsFromTheBottomPoleAndRefusesBadCounts)
{
    // 3 rings of 4 points, ring by ring, so a point's index is ring · 4 + slice. Each pole is
    // repeated four times, and indices 4 to 7 run round the equator from +x towards +y.
    const auto points = details::getEllipsoid3dWorldPosition({0, 0, 0}, {0, 0, 0}, {1, 1, 1}, 4, 3);
    ASSERT_EQ(points.size(), 12u);
    const Eigen::Vector3d expected[] = {{0, 0, -0.5}, {0, 0, -0.5}, {0, 0, -0.5}, {0, 0, -0.5}, {0.5, 0, 0},
        {0, 0.5, 0}, {-0.5, 0, 0}, {0, -0.5, 0}, {0, 0, 0.5}, {0, 0, 0.5}, {0, 0, 0.5}, {0, 0, 0.5}};
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_LT((points[i] - expected[i]).norm(), 1e-12) << i;

    // Index 4 is (0.5, 0, 0): scaled to (1, 0, 0), turned to (0, 1, 0), moved to (1, 3, 3). Index
    // 11 is the top pole, 0.5 · 6 + 3 = 6 high.
    const auto moved = details::getEllipsoid3dWorldPosition({1, 2, 3}, {0, 0, M_PI / 2}, {2, 4, 6}, 4, 3);
    EXPECT_LT((moved[4] - Eigen::Vector3d(1, 3, 3)).norm(), 1e-12) << "x diameter 2, turned onto y";
    EXPECT_LT((moved[11] - Eigen::Vector3d(1, 2, 6)).norm(), 1e-12) << "z diameter 6";

    struct Bad {
        int slices, stacks;
        const char* message;
    };
    // The first entry is bad in both counts and expects the message about slices, which fixes the
    // order of the checks. A single stack has a message of its own, since one ring cannot hold
    // both poles.
    for (const auto& bad : {Bad{0, 0, "slices should be positive integer"}, Bad{-1, 3, "slices should be positive integer"},
             Bad{4, 0, "stacks should be positive integer"}, Bad{4, 1, "stacks should be at least 2"}}) {
        try {
            details::getEllipsoid3dWorldPosition({0, 0, 0}, {0, 0, 0}, {1, 1, 1}, bad.slices, bad.stacks);
            // Reached only when nothing was thrown. The try block is there because the message is
            // compared too, not just the exception type.
            ADD_FAILURE() << bad.message;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), bad.message);
        }
    }
}

TEST(Ellipsoid, ProjectsItsSamplesThroughTheCamera)
{
    EXPECT_FALSE(details::getEllipsoid2dPoints(nullptr, {0, 0, 0}, {1, 1, 1}, 4, 3, false, -1));

    lumivex::Camera camera;
    lumivex::test::makePinhole(camera, 900, 900, 640, 360);
    const auto points = details::getEllipsoid2dPoints(&camera, {0.2, 0.1, 0}, {1, 1, 1}, 6, 4, false, -1);
    ASSERT_TRUE(points);
    // The rotation is zero because the 2D function takes none; the same counts give the same
    // order, so the points can be compared index by index.
    const auto world = details::getEllipsoid3dWorldPosition({0.2, 0.1, 0}, {0, 0, 0}, {1, 1, 1}, 6, 4);
    ASSERT_EQ(points->size(), world.size());
    for (std::size_t i = 0; i < world.size(); ++i) {
        // The reference is a float vector, hence a tolerance far wider than the 1e-12 used for the
        // 3D points.
        const QVector2D single = camera.getVideoPosition(world[i].x(), world[i].y(), world[i].z());
        EXPECT_NEAR((*points)[i].x(), single.x(), 1e-6) << i;
        EXPECT_NEAR((*points)[i].y(), single.y(), 1e-6) << i;
    }
}

} // namespace
} // namespace tesmir
