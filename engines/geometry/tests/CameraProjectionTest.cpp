/*
 * Checks the projection helpers against results worked out by hand. Points pass through a 3×4
 * matrix and its perspective division, through the lens distortion, and through the placement of
 * local points in the world. The inputs are quarter turns and round numbers, so a swapped step or
 * coefficient gives a plainly different result.
 */
#include "engines/geometry/CameraProjection.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tesmir::details {
namespace {

constexpr double EPS = 1e-12;

// Bounds the length of the difference, so one tolerance covers the three coordinates together.
void expectNear(const Eigen::Vector3d& actual, const Eigen::Vector3d& expected)
{
    EXPECT_LT((actual - expected).norm(), 1e-12) << actual.transpose() << " vs " << expected.transpose();
}

TEST(CameraProjection, ProjectionMatrixAndProjection)
{
    Eigen::Matrix3d k;
    k << 800, 0, 640, 0, 700, 360, 0, 0, 1;
    const Eigen::Vector3d t(0.5, -1, 4);

    Eigen::Matrix<double, 3, 4> expected;
    // The comma initialiser puts the 3×3 block first and K·t beside it as the fourth column.
    expected << k, k * t;
    EXPECT_LT((getCameraProjectionMatrix(t, Eigen::Vector3d::Zero(), k) - expected).norm(), EPS)
        << "no rotation: K·[I | t]";

    // A quarter turn about z maps x to y.
    const auto p = getCameraProjectionMatrix(Eigen::Vector3d(0, 0, 2), Eigen::Vector3d(0, 0, M_PI / 2), k);
    // (1, 0, 0) turns to (0, 1, 0) and moves to depth 2, hence 700 · 1/2 below the centre: y =
    // 710.
    const Eigen::Vector2d image = projectWorldToCamera(p, Eigen::Vector3d(1, 0, 0));
    EXPECT_NEAR(image.x(), 640, 1e-9);
    EXPECT_NEAR(image.y(), 360 + 700 * 0.5, 1e-9);

    // World z -2 plus the translation 2 gives depth 0, and the division then yields an infinity or
    // a NaN.
    const Eigen::Vector2d focalPlane = projectWorldToCamera(p, Eigen::Vector3d(1, 0, -2));
    EXPECT_FALSE(std::isfinite(focalPlane.x())) << "left for the caller to reject";
}

TEST(CameraProjection, DistortPoint)
{
    const Eigen::Vector2d point(900, 100);
    const Eigen::Vector2d undistorted = distortPoint(point, 800, 700, 640, 360, 0, 0, 0, 0, 0);
    EXPECT_LT((undistorted - point).norm(), EPS) << "no coefficients";
    // At the principal point x, y and r² are all 0, and each distortion term has one of them as a
    // factor.
    const Eigen::Vector2d centre = distortPoint({640, 360}, 800, 700, 640, 360, 0.3, -0.2, 0.01, 0.02, 0.1);
    EXPECT_LT((centre - Eigen::Vector2d(640, 360)).norm(), EPS) << "the principal point stays";

    // x = 0.5, y = 0 in normalised units: r² = 0.25, radial 1 + 0.1·0.25, tangential p2·(r² + 2x²).
    const Eigen::Vector2d bent = distortPoint({1040, 360}, 800, 700, 640, 360, 0.1, 0, 0.03, 0.02, 0);
    // 0.5 · 1.025 + 0.02 · 0.75 = 0.5275, so x = 1062; y gets only p1 · r² = 0.0075, so 365.25.
    EXPECT_NEAR(bent.x(), 640 + 800 * (0.5 * 1.025 + 0.02 * 0.75), 1e-9);
    EXPECT_NEAR(bent.y(), 360 + 700 * (0.03 * 0.25), 1e-9);
}

TEST(CameraProjection, PlacementScalesThenRotatesZYXThenTranslates)
{
    struct Case {
        const char* name;
        Eigen::Vector3d t, a, s, local, world;
    };
    // Each case gives another result in another order: turning before scaling would leave the
    // second at (0, 1, 0), and x before z would take the last to (0, 1, 0).
    const Case cases[] = {
        {"quarter turn about x", {0, 0, 0}, {M_PI / 2, 0, 0}, {1, 1, 1}, {0, 1, 0}, {0, 0, 1}},
        {"scale before rotation", {0, 0, 0}, {0, 0, M_PI / 2}, {2, 1, 1}, {1, 0, 0}, {0, 2, 0}},
        {"translation last", {1, 2, 3}, {0, 0, M_PI / 2}, {1, 1, 1}, {1, 0, 0}, {1, 3, 3}},
        {"z first, then x (as seen from the point)", {0, 0, 0}, {M_PI / 2, 0, M_PI / 2}, {1, 1, 1}, {1, 0, 0},
            {0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The second point is the local origin, which scale and rotation leave in place, so it
        // must land on the translation.
        const Points3d moved = localToWorld({c.local, Eigen::Vector3d::Zero()}, c.t, c.a, c.s);
        ASSERT_EQ(moved.size(), 2u);
        expectNear(moved[0], c.world);
        expectNear(moved[1], c.t);
    }
    EXPECT_TRUE(localToWorld({}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}).empty());
}

} // namespace
} // namespace tesmir::details
