/*
 * Compares undistorted keypoints with what OpenCV computes for the same camera, and checks when
 * the output is refreshed, copied or logged about. A new input, switch or alpha shows in the
 * output at once, whereas changes to the camera's own values are gathered and need runQueued()
 * first. Where undistortion is off or can't be done, the output is an unchanged copy of the input.
 */
#include "ui/Pose2DUndistortModel.h"
#include "ui/tests/TestCameras.h"
#include "ui/tests/WarningFreeTest.h"

#include "common/testing/WaitFor.h"
#include "model/Logger.h"

#include <QSignalSpy>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace tesmir {
namespace {

using test::NaN;

// Keypoints in the picture, on its border and beyond it.
const QVector<QVector2D> KEYPOINTS{{0.5f, 0.5f}, {0.1f, 0.15f}, {0.93f, 0.88f}, {0.0f, 1.0f}, {0.62f, 0.04f},
    {-0.2f, 0.5f}, {1.15f, -0.1f}, {0.3f, 1.25f}};
// A different value per point, so a lost or swapped confidence shows.
const QVector<qreal> CONFIDENCES{0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2};

// OpenCV's own undistortion of the keypoints, in normalised units.
QVector<QVector2D> openCvUndistorted(const lumivex::Camera& camera, const QVector<QVector2D>& keypoints, double alpha)
{
    const test::OpenCvCamera cv(camera);
    const double w = camera.intrinsicWidth();
    const double h = camera.intrinsicHeight();
    std::vector<cv::Point2f> pixels;
    for (const QVector2D& point : keypoints)
        pixels.emplace_back(float(point.x() * w), float(point.y() * h));
    std::vector<cv::Point2f> out;
    // The matrix passed last makes OpenCV project the points back to pixels. Without it the result
    // would be in ideal camera coordinates, and dividing by w and h below would make no sense.
    cv::undistortPoints(pixels, out, cv.k, cv.d, cv::noArray(), cv.newMatrix(alpha));
    QVector<QVector2D> result;
    for (const cv::Point2f& point : out)
        result.append(QVector2D(float(point.x / w), float(point.y / h)));
    return result;
}

class Pose2DUndistortModelTest : public test::WarningFreeTest {
protected:
    void SetUp() override
    {
        lumivex::test::makePinhole(camera, 900, 880, 650, 350);
        test::distortAll(camera);
        input.setPose(KEYPOINTS, CONFIDENCES);
        // Lets updates queued by the calls above run now, so they can't land in a test's own
        // signal count.
        common::testing::runQueued();
    }

    void expectNear(const QVector<QVector2D>& actual, const QVector<QVector2D>& expected)
    {
        ASSERT_EQ(actual.size(), expected.size());
        for (int i = 0; i < actual.size(); ++i) {
            EXPECT_NEAR(actual[i].x(), expected[i].x(), 1e-5) << i;
            EXPECT_NEAR(actual[i].y(), expected[i].y(), 1e-5) << i;
        }
    }

    const QVector<QVector2D>& output() const { return undistortion.undistortedModel()->keypoints(); }

    // The undistortion is declared last and so destroyed first, while the camera and the input it
    // was given still exist.
    lumivex::Camera camera;
    Pose2DModel input;
    Pose2DUndistortModel undistortion;
};

TEST_F(Pose2DUndistortModelTest, UndistortsLikeOpenCvInAndOutOfThePicture)
{
    undistortion.setCamera(&camera);
    undistortion.setModel(&input);
    EXPECT_EQ(output(), KEYPOINTS) << "copied while undistortion is off";

    std::vector<std::string> order;
    QObject::connect(&undistortion, &Pose2DUndistortModel::undistortChanged, [&order] { order.push_back("undistort"); });
    QObject::connect(undistortion.undistortedModel(), &Pose2DModel::dataChanged, [&order] { order.push_back("data"); });
    undistortion.setUndistort(true);
    EXPECT_EQ(order, (std::vector<std::string>{"undistort", "data"}));
    // Without a call to setUndistortAlpha the result is that of alpha 0, not of the camera's own
    // 0.3 expected further down.
    expectNear(output(), openCvUndistorted(camera, KEYPOINTS, 0.0));
    EXPECT_EQ(undistortion.undistortedModel()->confidences(), CONFIDENCES);
    // Without this check, a camera with no distortion would let the comparison pass with nothing
    // undistorted.
    EXPECT_GT(std::abs(output()[1].x() - KEYPOINTS[1].x()), 0.003f) << "the corner moved";

    // Alpha in 0..1 as given; outside it (NaN too) the camera's own.
    for (const float alpha : {1.0f, 0.0f, -1.0f, 1.5f, NaN}) {
        undistortion.setUndistortAlpha(alpha);
        // NaN fails both comparisons and falls to 0.3, as -1 and 1.5 do.
        const double used = alpha >= 0 && alpha <= 1 ? alpha : 0.3;
        expectNear(output(), openCvUndistorted(camera, KEYPOINTS, used));
    }

    const QVector<QVector2D> moved{{0.25f, 0.75f}};
    input.setPose(moved, {1.0});
    expectNear(output(), openCvUndistorted(camera, moved, 0.3));
    input.setPose({}, {0.5});
    EXPECT_TRUE(output().isEmpty());
    EXPECT_EQ(undistortion.undistortedModel()->confidences(), QVector<qreal>{0.5});
    // OpenCV refuses the empty pose; the model logs that once and copies it.
    logged.clear();
}

TEST_F(Pose2DUndistortModelTest, FollowsTheCameraOncePerEventLoopTurn)
{
    undistortion.setModel(&input);
    undistortion.setUndistort(true);
    EXPECT_EQ(output(), KEYPOINTS) << "no camera";
    undistortion.setCamera(&camera);
    // Created after setCamera, so a refresh from that call isn't counted; the two setters below
    // then share a single one.
    QSignalSpy changed(undistortion.undistortedModel(), &Pose2DModel::dataChanged);
    camera.setIntrinsicDistortionK1(-0.2);
    camera.setIntrinsicDistortionK2(0.05);
    common::testing::runQueued();
    EXPECT_EQ(changed.count(), 1);
    expectNear(output(), openCvUndistorted(camera, KEYPOINTS, 0.0));

    undistortion.setModel(nullptr);
    EXPECT_TRUE(output().isEmpty());
    EXPECT_EQ(changed.count(), 2);
    undistortion.setCamera(nullptr);
    EXPECT_EQ(changed.count(), 2) << "an empty output stays quiet";

    auto passing = std::make_unique<lumivex::Camera>();
    undistortion.setCamera(passing.get());
    // The camera goes away while still set; the getter must then give null instead of a dangling
    // pointer.
    passing.reset();
    EXPECT_EQ(undistortion.camera(), nullptr);
}

TEST_F(Pose2DUndistortModelTest, CopiesTheInputAndLogsOnceWithoutACalibration)
{
    undistortion.setModel(&input);
    undistortion.setUndistort(true);
    undistortion.setCamera(&camera);
    camera.setIntrinsicWidth(0);
    common::testing::runQueued();
    EXPECT_EQ(output(), KEYPOINTS);
    input.setPose({{0.2f, 0.2f}}, {1});
    EXPECT_EQ(output(), (QVector<QVector2D>{{0.2f, 0.2f}}));
    EXPECT_EQ(logged.count("Pose2DUndistortModel"), 1) << logged.text();

    // A working width ends the first run of failures. The zero focal length starts a second,
    // logged once, and the NaN height falls within it, so the count ends at 2 rather than 3.
    camera.setIntrinsicWidth(1280);
    common::testing::runQueued();
    EXPECT_NE(output(), (QVector<QVector2D>{{0.2f, 0.2f}}));
    camera.setIntrinsicOpticFocalInternal({0, 0});
    common::testing::runQueued();
    EXPECT_EQ(output(), (QVector<QVector2D>{{0.2f, 0.2f}}));
    camera.setIntrinsicHeight(std::numeric_limits<double>::quiet_NaN());
    common::testing::runQueued();
    EXPECT_EQ(logged.count("Pose2DUndistortModel"), 2) << "once more after it could undistort again";
    logged.clear();
}

} // namespace
} // namespace tesmir
