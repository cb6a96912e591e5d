/*
 * Checks the projection, lens distortion and placement of points, first with values that can be
 * worked out by hand and then against OpenCV. In the random comparison a world point goes through
 * the projection matrix to an undistorted pixel, and that pixel is then distorted, which together
 * must equal what cv::projectPoints does in one call. Placement of local points in the world is
 * tested separately, with cases chosen to fix the order of scaling, turning and moving.
 */
#include "lumivexio/Geometry.h"

#include <opencv2/calib3d.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace lumivexio::test {
namespace {

using namespace details;


// The tight default suits results worked out by hand. The comparison with OpenCV passes a wider
// tolerance.
void expectNear(const Eigen::Vector2d& actual, double x, double y, double tolerance = 1e-12)
{
    EXPECT_NEAR(actual.x(), x, tolerance);
    EXPECT_NEAR(actual.y(), y, tolerance);
}

void expectNear(const Eigen::Vector3d& actual, double x, double y, double z)
{
    EXPECT_NEAR(actual.x(), x, 1e-12);
    EXPECT_NEAR(actual.y(), y, 1e-12);
    EXPECT_NEAR(actual.z(), z, 1e-12);
}

TEST(RecordGeometry, ProjectionOfKnownPoints)
{
    const auto plain = getCameraProjectionMatrix(Eigen::Vector3d::Zero(), Eigen::Vector3d::Zero(), Eigen::Matrix3d::Identity());
    EXPECT_TRUE(plain.isApprox((ProjectionMatrix() << Eigen::Matrix3d::Identity(), Eigen::Vector3d::Zero()).finished()));
    // The first two coordinates are divided by the depth: 1 / 4 = 0.25 and 2 / 4 = 0.5.
    expectNear(projectWorldToCamera(plain, { 1, 2, 4 }), 0.25, 0.5);

    // A quarter turn about z takes (1, 0, 1) to (0, 1, 1), and dividing by the depth of 1 gives
    // (0, 1).
    const auto turned = getCameraProjectionMatrix(Eigen::Vector3d::Zero(), { 0, 0, M_PI / 2 }, Eigen::Matrix3d::Identity());
    expectNear(projectWorldToCamera(turned, { 1, 0, 1 }), 0, 1);
}

TEST(RecordGeometry, DistortionOfKnownPoints)
{
    expectNear(distortPoint({ 3, 4 }, 2, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), 3, 4);
    // With focal lengths of 1 and the centre at 0, the pixel is already the normalised point and
    // its squared radius is 1. A first coefficient of 0.1 scales it by 1 + 0.1 * 1 = 1.1.
    expectNear(distortPoint({ 1, 0 }, 1, 1, 0, 0, 0.1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), 1.1, 0);

    // Points are given as fractions of the image. For 100 by 100 pixels, (0.5, 0.5) is pixel (50,
    // 50), exactly the optical centre, where the distortion is zero.
    const v1::CameraIntrinsicInfo info(100, 100, 50, 50);
    const v1::CameraIntrinsicDistortion distortion(0.1, 0.01, 0.001, 0.002, 0.0001);
    const v1::ImageResolutionReal resolution(100, 100);
    const std::vector<v1::Vector2> points = { v1::Vector2(0.1, 0.9), v1::Vector2(0.5, 0.5) };
    // Missing extra coefficients must act exactly like zeros, so the results are compared without
    // a tolerance.
    const auto withoutExtra = distortCameraPoints(points, info, distortion, resolution, std::nullopt);
    const auto withZeros = distortCameraPoints(points, info, distortion, resolution, v1::CameraIntrinsicDistortionExtra());
    ASSERT_EQ(withoutExtra.size(), 2u);
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(withoutExtra[i].x(), withZeros[i].x());
        EXPECT_EQ(withoutExtra[i].y(), withZeros[i].y());
    }
    EXPECT_NEAR(withoutExtra[1].x(), 0.5, 1e-15); // the centre does not move

    for (const auto& bad : { v1::ImageResolutionReal(-1, 480), v1::ImageResolutionReal(640, -1) }) {
        try {
            // The resolution is checked even when there are no points to distort.
            distortCameraPoints({}, info, distortion, bad, std::nullopt);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "resolution is invalid");
        }
    }
}

TEST(RecordGeometry, AffinePlacementRotatesZFirst)
{
    // Scaling comes before the move: 1 * 2 + (1, 2, 3) gives (3, 4, 5).
    expectNear(localToWorld({ { 1, 1, 1 } }, { 1, 2, 3 }, Eigen::Vector3d::Zero(), { 2, 2, 2 })[0], 3, 4, 5);
    expectNear(localToWorld({ { 1, 0, 0 } }, { 1, 2, 3 }, { 0, 0, M_PI / 2 }, Eigen::Vector3d::Ones())[0], 1, 3, 3);
    // Turning about z first takes x to y, and the turn about x then takes y to z, giving (0, 0,
    // 1). In the other order the result would be (0, 1, 0).
    expectNear(localToWorld({ { 1, 0, 0 } }, Eigen::Vector3d::Zero(), { M_PI / 2, 0, M_PI / 2 }, Eigen::Vector3d::Ones())[0],
        0, 0, 1);
    EXPECT_TRUE(localToWorld({}, { 1, 2, 3 }, { 1, 2, 3 }, { 1, 2, 3 }).empty());
}

// Random poses in front of the camera against OpenCV's projection with 12 coefficients.
TEST(RecordGeometry, MatchesOpenCvProjectPoints)
{
    // The fixed seed makes a failing round repeatable.
    std::mt19937 random(7);
    const auto uniform = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(round);
        const Eigen::Vector3d rotation(uniform(-0.5, 0.5), uniform(-0.5, 0.5), uniform(-M_PI, M_PI));
        // A depth of at least 2 keeps the points in front of the camera: points within 1 on each
        // axis lie at most about 1.73 from the origin, however they are turned.
        const Eigen::Vector3d translation(uniform(-1, 1), uniform(-1, 1), uniform(2, 6));
        const double fx = uniform(500, 1500), fy = uniform(500, 1500), cx = uniform(600, 1300), cy = uniform(400, 700);
        // The order is OpenCV's: k1, k2, p1, p2, k3 to k6, then s1 to s4. Passing them to
        // distortPoint in another order would break the match.
        double k[12];
        for (int i = 0; i < 12; ++i)
            k[i] = uniform(-0.01, 0.01);
        Eigen::Matrix3d cameraMatrix;
        cameraMatrix << fx, 0, cx, 0, fy, cy, 0, 0, 1;
        const auto projection = getCameraProjectionMatrix(translation, rotation, cameraMatrix);

        std::vector<cv::Point3d> world;
        for (int i = 0; i < 20; ++i)
            world.emplace_back(uniform(-1, 1), uniform(-1, 1), uniform(-1, 1));
        std::vector<cv::Point2d> expected;
        const cv::Matx33d cvCamera(fx, 0, cx, 0, fy, cy, 0, 0, 1);
        // OpenCV reads the three angles as one rotation vector, an axis scaled by its angle. The
        // projection matrix must read them the same way, unlike the placement above, which turns
        // about one axis after another.
        cv::projectPoints(world, cv::Vec3d(rotation.x(), rotation.y(), rotation.z()),
            cv::Vec3d(translation.x(), translation.y(), translation.z()), cvCamera, std::vector<double>(k, k + 12),
            expected);

        for (std::size_t i = 0; i < world.size(); ++i) {
            const Eigen::Vector3d point(world[i].x, world[i].y, world[i].z);
            ASSERT_GT((projection * point.homogeneous()).z(), 0.0);
            const auto pixel = projectWorldToCamera(projection, point);
            const auto distorted = distortPoint(
                pixel, fx, fy, cx, cy, k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7], k[8], k[9], k[10], k[11]);
            expectNear(distorted, expected[i].x, expected[i].y, 1e-9);
        }
    }
}

} // namespace
} // namespace lumivexio::test
