#include "ui/Detection2DUndistortModel.h"
#include "ui/KeypointModelReference.h"
#include "ui/Track2DUndistortModel.h"
#include "ui/tests/CameraResultRequests.h"
#include "ui/tests/TestCameras.h"
#include "ui/tests/WarningFreeTest.h"

#include "common/testing/WaitFor.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <algorithm>

namespace tesmir {
namespace {

// OpenCV's own box of the four undistorted corners, as fractions of the image.
std::array<float, 4> openCvBox(const lumivex::Camera& camera, float x, float y, float width, float height, double alpha)
{
    const test::OpenCvCamera cv(camera);
    const double w = camera.intrinsicWidth();
    const double h = camera.intrinsicHeight();
    const std::vector<cv::Point2f> corners{{float(x * w), float(y * h)}, {float((x + width) * w), float(y * h)},
        {float(x * w), float((y + height) * h)}, {float((x + width) * w), float((y + height) * h)}};
    std::vector<cv::Point2f> out;
    cv::undistortPoints(corners, out, cv.k, cv.d, cv::noArray(), cv.newMatrix(alpha));
    float minX = out[0].x, maxX = out[0].x, minY = out[0].y, maxY = out[0].y;
    for (const auto& point : out) {
        minX = std::min(minX, point.x);
        maxX = std::max(maxX, point.x);
        minY = std::min(minY, point.y);
        maxY = std::max(maxY, point.y);
    }
    return {float(minX / w), float(minY / h), float((maxX - minX) / w), float((maxY - minY) / h)};
}

class Box2DUndistortModelTest : public test::WarningFreeTest {
protected:
    void SetUp() override
    {
        lumivex::test::makePinhole(camera, 900, 880, 650, 350);
        test::distortAll(camera);
        common::testing::runQueued();
        const auto request = test::detection2DsRequest(
            {1, 1}, std::vector{test::Detection2DResult{test::ResultBox{0.2, 0.3, 0.25, 0.4}, 1, 0, std::nullopt}});
        entry.inflateFromBboxDetection(*request->detections()->Get(0));
    }

    std::array<float, 4> shown() const { return {undistorted.bboxX(), undistorted.bboxY(), undistorted.bboxWidth(), undistorted.bboxHeight()}; }

    lumivex::Camera camera;
    Detection2DEntryModel entry;
    Detection2DUndistortModel undistorted;
};

TEST_F(Box2DUndistortModelTest, WithoutCameraOrEntryTheBoxIsZero)
{
    undistorted.setModel(&entry);
    EXPECT_EQ(shown(), (std::array<float, 4>{0, 0, 0, 0}));
    undistorted.setCamera(&camera);
    EXPECT_EQ(shown(), (std::array<float, 4>{0.2f, 0.3f, 0.25f, 0.4f}));
    undistorted.setModel(nullptr);
    EXPECT_EQ(shown(), (std::array<float, 4>{0, 0, 0, 0}));
}

TEST_F(Box2DUndistortModelTest, UndistortedBoxMatchesOpenCv)
{
    undistorted.setCamera(&camera);
    undistorted.setModel(&entry);
    QSignalSpy shape(&undistorted, &Box2DUndistortModel::bboxShapeChanged);
    undistorted.setUndistortAlpha(0.5f);
    undistorted.setUndistort(true);
    EXPECT_EQ(shape.count(), 1);
    const auto expected = openCvBox(camera, 0.2f, 0.3f, 0.25f, 0.4f, 0.5);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(shown()[i], expected[i], 1e-4) << i;

    // The entry's next box and the camera's next configuration are followed.
    const auto request = test::detection2DsRequest(
        {1, 1}, std::vector{test::Detection2DResult{test::ResultBox{0.5, 0.5, 0.1, 0.1}, 1, 0, std::nullopt}});
    entry.inflateFromBboxDetection(*request->detections()->Get(0));
    const auto moved = openCvBox(camera, 0.5f, 0.5f, 0.1f, 0.1f, 0.5);
    EXPECT_NEAR(undistorted.bboxX(), moved[0], 1e-4);
    camera.setIntrinsicDistortionK1(0.05);
    ASSERT_TRUE(common::testing::waitFor([&] { return std::abs(undistorted.bboxX() - moved[0]) > 1e-4; }));
    EXPECT_NEAR(undistorted.bboxX(), openCvBox(camera, 0.5f, 0.5f, 0.1f, 0.1f, 0.5)[0], 1e-4);
}

TEST_F(Box2DUndistortModelTest, TrackBoxesUndistortAlike)
{
    Track2DEntryModel track;
    const auto request = test::track2DsRequest(
        {1, 1}, std::vector{test::Track2DResult{4u, test::ResultBox{0.2, 0.3, 0.25, 0.4}, 1, 0, std::nullopt}});
    track.inflateFromBboxTrack(*request->tracks()->Get(0));
    Track2DUndistortModel trackBox;
    trackBox.setCamera(&camera);
    trackBox.setModel(&track);
    trackBox.setUndistort(true);
    undistorted.setCamera(&camera);
    undistorted.setModel(&entry);
    undistorted.setUndistort(true);
    EXPECT_EQ(trackBox.bboxWidth(), undistorted.bboxWidth());
    EXPECT_EQ(trackBox.model(), &track);
}

TEST(KeypointModelReferenceTest, PicksTheFirstModelOfItsClass)
{
    KeypointCameraModel skeletons;
    QAbstractItemModelTester tester(&skeletons, QAbstractItemModelTester::FailureReportingMode::Fatal);
    auto* body = new KeypointModel;
    body->setClassId(1);
    skeletons.append(body);
    KeypointModelReference reference;
    reference.setClassId(1);
    reference.setModel(&skeletons);
    EXPECT_EQ(reference.ref(), body);
    auto* second = new KeypointModel;
    second->setClassId(1);
    skeletons.append(second);
    EXPECT_EQ(reference.ref(), second);
    reference.setClassId(2);
    EXPECT_EQ(reference.ref(), nullptr);
    reference.setClassId(1);
    EXPECT_EQ(reference.ref(), body);
    skeletons.remove(body);
    EXPECT_EQ(reference.ref(), nullptr);
    reference.resetModel();
    EXPECT_EQ(reference.model(), nullptr);
}

} // namespace
} // namespace tesmir
