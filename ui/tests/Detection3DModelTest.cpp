/*
 * Sends 3D detection requests that name a mono, a left and a right camera, and checks which camera
 * model receives the entries. The mono source decides first; without it, a left and right pair on
 * one device is needed. Each request then updates the entries of the chosen camera model, where
 * absent fields fall back to defaults. Camera models outlive their entries, so a request without
 * detections empties one but keeps its row.
 */
#include "ui/Detection3DCameraModelReference.h"
#include "ui/Detection3DModel.h"
#include "ui/tests/CameraResultRequests.h"
#include "ui/tests/WarningFreeTest.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace tesmir {
namespace {

using test::Detection3DResult;
using test::ResultSource;

// The second array is width, depth, height in that order, so 0.6 is the depth and 1.8 the height.
// The first is the position x, y, z.
const std::vector<Detection3DResult> ONE_DETECTION{{0.8f, 3, std::array{1.0, 2.0, 0.9}, std::array{0.7, 0.6, 1.8}}};

class Detection3DModelTest : public test::WarningFreeTest {
protected:
    void send(std::optional<ResultSource> mono, std::optional<ResultSource> left, std::optional<ResultSource> right,
        const std::optional<std::vector<Detection3DResult>>& detections = ONE_DETECTION)
    {
        model.onDetection3DsAvailableRequest(test::detection3DsRequest(mono, left, right, detections).get());
    }

    Detection3DModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

// Camera 5 is mono in one request and left in the other. The roles are kept apart, so this makes
// two camera models, and roles without a camera read −1.
TEST_F(Detection3DModelTest, MonoAndStereoSourcesMakeTheirCameraModels)
{
    send(ResultSource{2, 5}, std::nullopt, std::nullopt);
    send(std::nullopt, ResultSource{2, 5}, ResultSource{2, 6});
    ASSERT_EQ(model.count(), 2);
    const Detection3DCameraModel* mono = model.get(0);
    EXPECT_EQ(mono->deviceUid(), 2u);
    EXPECT_EQ(mono->monoCameraUid(), 5);
    EXPECT_EQ(mono->leftCameraUid(), -1);
    EXPECT_EQ(mono->rightCameraUid(), -1);
    const Detection3DCameraModel* stereo = model.get(1);
    EXPECT_EQ(stereo->monoCameraUid(), -1);
    EXPECT_EQ(stereo->leftCameraUid(), 5);
    EXPECT_EQ(stereo->rightCameraUid(), 6);
    // An absent uid is left out of the search, so the right camera alone finds the stereo model.
    // With no camera uid at all nothing matches, although device 2 is known.
    EXPECT_EQ(model.getFromCameraId(2, std::nullopt, std::nullopt, 6), stereo);
    EXPECT_EQ(model.getFromCameraId(2, std::nullopt), nullptr);

    Detection3DCameraModelReference reference;
    reference.setDeviceUid(2);
    // All three uids become 6, yet just the right camera of the stereo model has that uid. One
    // matching role is therefore enough for the reference to resolve.
    for (auto set : {&Detection3DCameraModelReference::setMonoCameraUid, &Detection3DCameraModelReference::setLeftCameraUid,
             &Detection3DCameraModelReference::setRightCameraUid})
        (reference.*set)(6);
    reference.setModel(&model);
    EXPECT_EQ(reference.ref(), stereo);
    reference.setModel(nullptr);
    EXPECT_EQ(reference.ref(), nullptr);
}

TEST_F(Detection3DModelTest, RoutingByTheMonoSourceFirst)
{
    send(ResultSource{2, 5}, ResultSource{2, 7}, ResultSource{2, 8});
    ASSERT_EQ(model.count(), 1);
    EXPECT_EQ(model.get(0)->monoCameraUid(), 5);
    // The first row was made for mono camera 5, so this pair doesn't find it by its left camera 7
    // and makes a second row. The next request has the same left camera but right camera 9; it
    // lands in that second row, whose right uid stays 8.
    send(std::nullopt, ResultSource{2, 7}, ResultSource{2, 8});
    send(std::nullopt, ResultSource{2, 7}, ResultSource{2, 9});
    EXPECT_EQ(model.count(), 2);
    EXPECT_EQ(model.get(1)->rightCameraUid(), 8);
}

TEST_F(Detection3DModelTest, RequestsWithoutAUsableSourceChangeNothing)
{
    // Left and right on different devices are refused with a warning. A left camera without a
    // right one, or no source at all, is dropped silently.
    send(std::nullopt, ResultSource{2, 5}, ResultSource{3, 6});
    EXPECT_EQ(takeWarnings(), std::vector<std::string>{"different left & right device uid isn't supported"});
    send(std::nullopt, ResultSource{2, 5}, std::nullopt);
    send(std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(model.count(), 0);
}

TEST_F(Detection3DModelTest, EntriesReadTheirDefaultsAndSignalUpdatedEachTime)
{
    send(ResultSource{1, 1}, std::nullopt, std::nullopt, std::vector{Detection3DResult{}, ONE_DETECTION[0]});
    Detection3DCameraModel* camera = model.get(0);
    QAbstractItemModelTester cameraTester(camera, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const Detection3DEntryModel* bare = camera->get(0);
    // Without data the position reads 0 but each side reads 1, so a bare entry has unit size and
    // doesn't collapse to a point.
    EXPECT_EQ(bare->bboxX() + bare->bboxY() + bare->bboxZ(), 0.f);
    EXPECT_EQ(bare->bboxWidth(), 1.f);
    EXPECT_EQ(bare->bboxDepth(), 1.f);
    EXPECT_EQ(bare->bboxHeight(), 1.f);
    const Detection3DEntryModel* full = camera->get(1);
    EXPECT_FLOAT_EQ(full->bboxY(), 2.f);
    EXPECT_FLOAT_EQ(full->bboxDepth(), 0.6f);
    EXPECT_FLOAT_EQ(full->bboxHeight(), 1.8f);
    EXPECT_EQ(full->classUid(), 3u);

    // `updated` fires once per request even when nothing differs, so it can serve as a sign of a
    // fresh report. The signals of single fields fire just on a change.
    QSignalSpy updated(full, &Detection3DEntryModel::updated);
    QSignalSpy x(full, &Detection3DEntryModel::bboxXChanged);
    send(ResultSource{1, 1}, std::nullopt, std::nullopt, std::vector{Detection3DResult{}, ONE_DETECTION[0]});
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(x.count(), 0);

    send(ResultSource{1, 1}, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(camera->count(), 0);
    EXPECT_EQ(model.count(), 1);
}

} // namespace
} // namespace tesmir
