/*
 * Checks where a world point lands in a camera's image, as a fraction of its width and height, and
 * whether it counts as in sight. OpenCV's own projection is the reference for a distorted, turned
 * camera; simpler floor cameras, where world x and y from 0 to 1 span the image, serve for
 * borders, change signals and camera lifetime. The projection object keeps its settings between
 * calls, so the order of the setters within a test matters.
 */
#include "ui/WorldPositionToCameraPosition.h"
#include "ui/tests/TestCameras.h"
#include "ui/tests/WarningFreeTest.h"

#include "common/testing/LogCapture.h"
#include "common/testing/WaitFor.h"
#include "lumivex/Logger.h"

#include <QMetaProperty>
#include <QSignalSpy>

#include <cmath>
#include <limits>
#include <memory>

namespace tesmir {
namespace {

using test::NaN;

// A distorted camera five metres above the floor, turned a little, looking down at it.
void makeStageCamera(lumivex::Camera& camera)
{
    lumivex::test::makePinhole(camera, 900, 880, 650, 350);
    test::distortAll(camera);
    camera.setExtrinsicPositionInternal({0.2, -0.1, 5});
    camera.setExtrinsicRotationInternal({0.05, -0.03, 0.1});
}

// OpenCV's projection of the point, raw or into the image undistorted at `alpha`, normalised.
QVector2D openCvProjected(const lumivex::Camera& camera, const QVector3D& world, bool undistort, double alpha)
{
    const test::OpenCvCamera cv(camera);
    const auto& p = camera.extrinsicPositionInternal();
    const auto& r = camera.extrinsicRotationInternal();
    const cv::Vec3d rotation(r[0], r[1], r[2]);
    // OpenCV wants the translation applied after the rotation, and the camera's stored position
    // differs from it by the sign of x and y. Unrotated, the point (0.2, -0.1, 0) under the stage
    // camera becomes (0, 0, 5): on the optical axis, five metres deep.
    const cv::Vec3d translation(-p[0], -p[1], p[2]);
    std::vector<cv::Point2d> image;
    const std::vector<cv::Point3d> points{{world.x(), world.y(), world.z()}};
    // An undistorted image follows a plain pinhole model, so it takes the new matrix for alpha and
    // no distortion; the raw image takes the camera's own matrix with its coefficients.
    if (undistort)
        cv::projectPoints(points, rotation, translation, cv.newMatrix(alpha), cv::noArray(), image);
    else
        cv::projectPoints(points, rotation, translation, cv.k, cv.d, image);
    return QVector2D(float(image[0].x / camera.width()), float(image[0].y / camera.height()));
}

class WorldPositionToCameraPositionTest : public test::WarningFreeTest {
protected:
    void SetUp() override { makeStageCamera(camera); }

    // Declared before the projection, so it is destroyed after it.
    lumivex::Camera camera;
    WorldPositionToCameraPosition projection;
};

TEST_F(WorldPositionToCameraPositionTest, ProjectsLikeOpenCvInAndOutOfSight)
{
    EXPECT_EQ(projection.cameraPosition(), QVector2D()) << "nothing computed before the first change";
    EXPECT_FALSE(projection.isInSight());
    projection.setCamera(&camera);

    struct Case {
        QVector3D world;
        bool inSightRaw;
    };
    // The last point lies below the floor's far side of the camera: its depth is about -6 + 5 =
    // -1, behind the lens, so the raw image must not show it wherever the formula puts it.
    const Case cases[] = {{{0.2f, -0.1f, 0}, true}, {{1.5f, 0.8f, 0.5f}, true}, {{-2.5f, -1.5f, 1.0f}, true},
        {{6, 0, 0}, false}, {{0, -9, 0}, false}, {{0.2f, -0.1f, -6}, false}};
    for (const Case& c : cases) {
        projection.setWorldPosition(c.world);
        // The previous case left undistortion on.
        projection.setUndistort(false);
        const QVector2D raw = openCvProjected(camera, c.world, false, 0);
        EXPECT_NEAR(projection.cameraPosition().x(), raw.x(), 1e-5);
        EXPECT_NEAR(projection.cameraPosition().y(), raw.y(), 1e-5);
        EXPECT_EQ(projection.isInSight(), c.inSightRaw) << c.world.x() << ", " << c.world.y();

        projection.setUndistort(true);
        for (const double alpha : {0.0, 1.0, -1.0}) {
            projection.setUndistortAlpha(alpha);
            // A negative alpha is not used as it stands: -1 must give the same image as 0.3.
            const QVector2D undistorted = openCvProjected(camera, c.world, true, alpha < 0 ? 0.3 : alpha);
            EXPECT_NEAR(projection.cameraPosition().x(), undistorted.x(), 1e-5);
            EXPECT_NEAR(projection.cameraPosition().y(), undistorted.y(), 1e-5);
            const QVector2D p = projection.cameraPosition();
            // When undistorted, the position alone decides, borders included.
            EXPECT_EQ(projection.isInSight(), p.x() >= 0 && p.x() <= 1 && p.y() >= 0 && p.y() <= 1);
        }
    }
}

TEST_F(WorldPositionToCameraPositionTest, BordersAndMarginsDecideWhatIsInSight)
{
    lumivex::Camera floor;
    test::makeFloorCamera(floor);
    projection.setCamera(&floor);
    projection.setUndistort(true);
    // A margin this wide would admit the point just past the border if it counted here.
    projection.setAmountOutside(5);
    projection.setWorldPosition({1, 1, 0});
    EXPECT_TRUE(projection.isInSight()) << "the bottom-right border is in sight";
    projection.setWorldPosition({1.001f, 0.5f, 0});
    EXPECT_FALSE(projection.isInSight()) << "whatever amountOutside holds";

    // Without undistortion the margin counts, as a fraction of the optical centre (640 px).
    projection.setUndistort(false);
    projection.setAmountOutside(0.5);
    // The margin is 0.5 * 640 = 320 px. This x is -0.2 of the width, 256 px outside and still
    // within it; the next is -0.3, 384 px outside and beyond it.
    projection.setWorldPosition({-0.4f * 640 / 1280, 0.5f, 0});
    EXPECT_TRUE(projection.isInSight());
    projection.setWorldPosition({-0.6f * 640 / 1280, 0.5f, 0});
    EXPECT_FALSE(projection.isInSight());
}

TEST_F(WorldPositionToCameraPositionTest, FollowsOnlyItsCurrentCameraAndTellsOnlyChanges)
{
    lumivex::Camera other;
    test::makeFloorCamera(other);
    projection.setWorldPosition({0.5f, 0.5f, 0});
    projection.setCamera(&camera);
    // The spies start after the first setCamera, so setting the same camera again must leave the
    // count at zero.
    QSignalSpy worldChanged(&projection, &WorldPositionToCameraPosition::worldPositionChanged);
    QSignalSpy cameraChanged(&projection, &WorldPositionToCameraPosition::cameraChanged);
    QSignalSpy moved(&projection, &WorldPositionToCameraPosition::cameraPositionChanged);
    projection.setCamera(&camera);
    EXPECT_EQ(cameraChanged.count(), 0);
    EXPECT_FALSE(projection.setWorldPosition({0.5f, 0.5f, 0}));
    EXPECT_TRUE(projection.setWorldPosition({NaN, 0, 0}));
    // NaN is unequal even to itself, so comparing old and new can't hold back the second signal.
    EXPECT_TRUE(projection.setWorldPosition({NaN, 0, 0})) << "a NaN always changes";
    EXPECT_EQ(worldChanged.count(), 2);
    // A finite point again, as the comparisons below would fail on NaN.
    projection.setWorldPosition({0.7f, 0.2f, 0});

    projection.setCamera(&other);
    EXPECT_NEAR(projection.cameraPosition().x(), 0.7f, 1e-6);
    EXPECT_NEAR(projection.cameraPosition().y(), 0.2f, 1e-6);
    // Drops the signals from switching cameras, so that only moves of a camera are counted from
    // here.
    moved.clear();
    camera.setExtrinsicPositionInternal({1, 1, 5});
    // Runs queued work before counting, so that an update delivered late would be seen too.
    common::testing::runQueued();
    EXPECT_EQ(moved.count(), 0) << "the former camera is no longer followed";
    other.setExtrinsicPositionInternal({0.6f, 0.5f, 1});
    common::testing::runQueued();
    EXPECT_EQ(moved.count(), 1);

    const QMetaProperty alpha = projection.metaObject()->property(projection.metaObject()->indexOfProperty("undistortAlpha"));
    projection.setUndistortAlpha(0.7);
    // Resets through the meta-object, the way QML does when undefined is assigned to the property.
    alpha.reset(&projection);
    EXPECT_EQ(projection.undistortAlpha(), 0.0);

    projection.resetCamera();
    EXPECT_EQ(projection.cameraPosition(), QVector2D());
    EXPECT_FALSE(projection.isInSight());
}

TEST_F(WorldPositionToCameraPositionTest, ACameraWithoutSizeGivesNoPosition)
{
    // The fixture captures two other loggers, so this library's message needs its own capture, in
    // place before the failing call.
    common::testing::LogCapture<lumivex::Logger> log;
    lumivex::Camera sizeless;
    projection.setWorldPosition({0.5f, 0.5f, 0});
    projection.setUndistort(true);
    projection.setCamera(&sizeless);
    EXPECT_EQ(projection.cameraPosition(), QVector2D());
    EXPECT_FALSE(projection.isInSight());
    EXPECT_TRUE(log.contains("Fail to getVideoPosition"));

    // Held by pointer so that it can be destroyed while the projection still has it set.
    auto passing = std::make_unique<lumivex::Camera>();
    test::makeFloorCamera(*passing);
    projection.setCamera(passing.get());
    EXPECT_TRUE(projection.isInSight());
    passing.reset();
    // Asks for a fresh computation after the camera is gone; the result must not come from the
    // former position.
    projection.updatePosition();
    EXPECT_FALSE(projection.isInSight()) << "a destroyed camera reads as none";
}

} // namespace
} // namespace tesmir
