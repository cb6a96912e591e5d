/*
 * Feeds detection requests into a Detection2DModel and checks the two levels of rows that result:
 * one camera model per device and camera pair, and in it one entry per detection. Data goes one
 * way, from send() through the request handler into the camera model and its entries, and the
 * tests read it back through getters, roles and signal spies. A camera model stays when its
 * detections go, and entries are reused by row, so pointers taken after one request are compared
 * after the next. Removed entries and replaced poses die through deferred deletion, which the
 * tests run by hand before checking for it.
 */
#include "ui/Detection2DCameraModelReference.h"
#include "ui/Detection2DModel.h"
#include "ui/tests/CameraResultRequests.h"
#include "ui/tests/WarningFreeTest.h"

#include "common/testing/WaitFor.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>


namespace tesmir {
namespace {

using test::Detection2DResult;
using test::ResultBox;
using test::ResultPose;

// The four box numbers are x, y, width and height, followed by the confidence, class 7 and no
// pose. Tests tell boxes apart by x, so boxAt(0.4) in the second place is expected to read back as
// row 1 with x 0.4.
Detection2DResult boxAt(double x, float confidence = 0.5f)
{
    return {ResultBox{x, 0.2, 0.1, 0.3}, confidence, 7, std::nullopt};
}

// The tester is declared after the model, so it is built on a finished model and destroyed before
// it. In Fatal mode it aborts the run as soon as the outer model breaks the item model protocol;
// camera models need a tester of their own.
class Detection2DModelTest : public test::WarningFreeTest {
protected:
    // std::nullopt stands for a request without a detection list, which differs from a request
    // with an empty one. The request is a temporary that lives until the end of the statement, so
    // the handler's pointer is valid just for the duration of the call.
    void send(uint device, uint camera, const std::optional<std::vector<Detection2DResult>>& detections)
    {
        model.onDetection2DsAvailableRequest(test::detection2DsRequest({device, camera}, detections).get());
    }

    Detection2DCameraModel* camera(uint device, uint cameraUid) { return model.getFromCameraId(device, cameraUid); }

    Detection2DModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(Detection2DModelTest, FirstRequestMakesTheCameraModelBeforeItsEntries)
{
    // The callback overwrites this with the row count at the moment of insertion. Starting at −1
    // keeps "was not called" apart from the expected 0, which shows that listeners meet the camera
    // model while it is still empty.
    int rowsWhenAppended = -1;
    model.onInserted(&model, [&rowsWhenAppended](Detection2DCameraModel* inserted) { rowsWhenAppended = inserted->count(); });
    send(3, 1, std::vector{boxAt(0.1), boxAt(0.4)});
    ASSERT_EQ(model.count(), 1);
    Detection2DCameraModel* first = model.get(0);
    EXPECT_EQ(first->deviceUid(), 3u);
    EXPECT_EQ(first->cameraUid(), 1u);
    EXPECT_EQ(rowsWhenAppended, 0);
    ASSERT_EQ(first->count(), 2);
    const Detection2DEntryModel* entry = first->get(1);
    // The results hold doubles and the entries hold floats, so values are compared with float
    // tolerance.
    EXPECT_FLOAT_EQ(entry->bboxX(), 0.4f);
    EXPECT_FLOAT_EQ(entry->bboxHeight(), 0.3f);
    EXPECT_EQ(entry->detectionClassUid(), 7u);
    EXPECT_FLOAT_EQ(entry->confidence(), 0.5f);
    EXPECT_EQ(entry->detectionUid(), 0u);
    EXPECT_EQ(model.data(model.index(0), model.roleForName("deviceUid")).toUInt(), 3u);
    EXPECT_EQ(first->roleNames().size(), 1);
}

TEST_F(Detection2DModelTest, EntriesAreReusedByRow)
{
    send(3, 1, std::vector{boxAt(0.1), boxAt(0.4)});
    Detection2DCameraModel* cameraModel = camera(3, 1);
    QAbstractItemModelTester cameraTester(cameraModel, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // A QPointer turns null when its object is destroyed, which lets the test tell an entry that
    // was updated in place from one that was replaced.
    QPointer<Detection2DEntryModel> first = cameraModel->get(0);
    QPointer<Detection2DEntryModel> second = cameraModel->get(1);

    send(3, 1, std::vector{boxAt(0.6)});
    // The surplus entry is deleted through the event loop. Without this call `second` would still
    // point to a live object that has merely left the model.
    common::testing::runDeferredDeletes();
    ASSERT_EQ(cameraModel->count(), 1);
    EXPECT_EQ(cameraModel->get(0), first.data());
    EXPECT_FLOAT_EQ(first->bboxX(), 0.6f);
    EXPECT_TRUE(second.isNull());

    QSignalSpy inserted(cameraModel, &QAbstractItemModel::rowsInserted);
    send(3, 1, std::vector{boxAt(0.1), boxAt(0.2), boxAt(0.3)});
    EXPECT_EQ(cameraModel->get(0), first.data());
    EXPECT_EQ(cameraModel->count(), 3);
    // Growing from one row to three is announced as a single insertion. The signal's arguments are
    // parent, first and last, so the new rows read as 1 to 2 while row 0 is updated in place.
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 1);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 2);

    QSignalSpy removed(cameraModel, &QAbstractItemModel::rowsRemoved);
    send(3, 1, std::vector<Detection2DResult>{});
    EXPECT_EQ(cameraModel->count(), 0);
    // An empty list shrinks the model row by row, giving three signals for three rows. A request
    // without a list clears it in one step instead, so the two rows further down give one signal.
    // Views that listen to removals must cope with both.
    EXPECT_EQ(removed.count(), 3);
    send(3, 1, std::vector{boxAt(0.1), boxAt(0.2)});
    removed.clear();
    send(3, 1, std::nullopt);
    EXPECT_EQ(cameraModel->count(), 0);
    EXPECT_EQ(removed.count(), 1);
    // Losing its detections does not remove the camera model from the outer model.
    EXPECT_EQ(model.count(), 1);
}

TEST_F(Detection2DModelTest, AnIdenticalRequestSignalsNothing)
{
    // The pose has one key point at (0.5, 0.5) with confidence 0.7, so that the comparison with
    // the previous request also has to go through the pose's lists.
    const std::vector detections{Detection2DResult{ResultBox{0.1, 0.2, 0.3, 0.4}, 0.9f, 2, ResultPose{{{0.5, 0.5}}, {0.7f}}}};
    send(1, 2, detections);
    Detection2DEntryModel* entry = camera(1, 2)->get(0);
    Pose2DModel* pose = entry->pose();
    ASSERT_NE(pose, nullptr);
    EXPECT_EQ(pose->parent(), entry);
    EXPECT_EQ(pose->keypoints(), (QVector<QVector2D>{{0.5f, 0.5f}}));
    EXPECT_EQ(pose->confidences(), (QVector<qreal>{qreal(0.7f)}));
    // The spies are made after the first request, so they count just what the identical second one
    // emits.
    QSignalSpy box(entry, &Box2DEntryModel::bboxShapeChanged);
    QSignalSpy confidence(entry, &Detection2DEntryModel::confidenceChanged);
    QSignalSpy poseData(pose, &Pose2DModel::dataChanged);
    QSignalSpy poseSwap(entry, &Box2DEntryModel::poseChanged);
    QSignalSpy rows(camera(1, 2), &QAbstractItemModel::rowsInserted);
    send(1, 2, detections);
    // Counts can't be negative, so a sum of 0 proves that each of the five signals stayed silent.
    EXPECT_EQ(box.count() + confidence.count() + poseData.count() + poseSwap.count() + rows.count(), 0);
    EXPECT_EQ(entry->pose(), pose);
}

TEST_F(Detection2DModelTest, AbsentFieldsReadAsZeroAndADroppedPoseGoes)
{
    // An empty pose is still a pose: it yields a pose model without key points, whereas an absent
    // one yields a null pointer.
    send(1, 2, std::vector{Detection2DResult{ResultBox{0.1, 0.2, 0.3, 0.4}, 0.9f, 2, ResultPose{}}});
    Detection2DEntryModel* entry = camera(1, 2)->get(0);
    QPointer<Pose2DModel> pose = entry->pose();
    ASSERT_TRUE(pose);
    EXPECT_TRUE(pose->keypoints().isEmpty());
    QSignalSpy poseSwap(entry, &Box2DEntryModel::poseChanged);
    // This result has neither box nor pose. Row 0 is reused, so the old values must be reset to
    // zero; otherwise the entry would go on showing the former box, class and confidence.
    send(1, 2, std::vector{Detection2DResult{}});
    EXPECT_EQ(poseSwap.count(), 1);
    EXPECT_EQ(entry->pose(), nullptr);
    common::testing::runDeferredDeletes();
    EXPECT_TRUE(pose.isNull());
    EXPECT_EQ(entry->bboxX() + entry->bboxY() + entry->bboxWidth() + entry->bboxHeight(), 0.f);
    EXPECT_EQ(entry->detectionClassUid(), 0u);
    EXPECT_EQ(entry->confidence(), 0.f);
}

// Ownership follows the QObject parent. A pose whose parent is the entry is deleted when it is
// replaced, a pose with another parent is shown but left to that parent, and a parentless pose
// becomes the entry's child.
TEST_F(Detection2DModelTest, AGivenPoseIsAdoptedAndTheOwnedOneReplaced)
{
    Detection2DEntryModel entry;
    QPointer<Pose2DModel> owned = new Pose2DModel(&entry);
    entry.setPose(owned);
    QObject elsewhere;
    auto* foreign = new Pose2DModel(&elsewhere);
    Pose2DModel* parentless = new Pose2DModel;
    entry.setPose(foreign);
    common::testing::runDeferredDeletes();
    EXPECT_TRUE(owned.isNull());
    EXPECT_EQ(foreign->parent(), &elsewhere);
    entry.setPose(parentless);
    EXPECT_EQ(parentless->parent(), &entry);
    QSignalSpy poseSwap(&entry, &Box2DEntryModel::poseChanged);
    // Setting the current pose again must be a no-op: treating it as a replacement would delete
    // the very object being set.
    entry.setPose(parentless);
    EXPECT_EQ(poseSwap.count(), 0);
}

TEST_F(Detection2DModelTest, ANaNConfidenceAlwaysCountsAsAChange)
{
    Detection2DEntryModel entry;
    QSignalSpy confidence(&entry, &Detection2DEntryModel::confidenceChanged);
    // NaN compares unequal even to itself, so a setter that tests for equality sees a change both
    // times and signals twice. The uid setter shows the ordinary case: 0 is already its value, so
    // it returns false.
    EXPECT_TRUE(entry.setConfidence(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_TRUE(entry.setConfidence(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(entry.setDetectionUid(0));
    EXPECT_EQ(confidence.count(), 2);
}

TEST_F(Detection2DModelTest, CamerasBeyondTheCapAreIgnoredWithOneWarning)
{
    // Fills device 4 exactly to its cap, which must still pass without a warning. The two cameras
    // after that are both refused, but they share one warning, so a stream of such requests
    // doesn't flood the log.
    for (uint cameraUid = 1; cameraUid <= CameraResultLimits::MAX_CAMERAS_PER_DEVICE; ++cameraUid)
        send(4, cameraUid, std::vector{boxAt(0.1)});
    EXPECT_TRUE(takeWarnings().empty());
    send(4, 100, std::vector{boxAt(0.1)});
    send(4, 101, std::vector{boxAt(0.1)});
    EXPECT_EQ(takeWarnings().size(), 1u);
    EXPECT_EQ(model.count(), CameraResultLimits::MAX_CAMERAS_PER_DEVICE);
    EXPECT_EQ(camera(4, 100), nullptr);
    // Known cameras and other devices still report.
    send(4, 1, std::vector{boxAt(0.1), boxAt(0.2)});
    EXPECT_EQ(camera(4, 1)->count(), 2);
    // The cap is counted per device, so device 5 may still add a camera. The largest uint is an
    // ordinary camera uid here and not a marker for "none".
    send(5, 0xFFFFFFFFu, std::vector{boxAt(0.1)});
    ASSERT_NE(camera(5, 0xFFFFFFFFu), nullptr);
    EXPECT_EQ(camera(5, 0xFFFFFFFFu)->cameraUid(), 0xFFFFFFFFu);
}

TEST_F(Detection2DModelTest, OneRequestFillsAtMostTheEntryCap)
{
    // Forty results more than the cap: the request is still used, but its surplus is dropped.
    send(1, 1, std::vector<Detection2DResult>(CameraResultLimits::MAX_ENTRIES_PER_REQUEST + 40, boxAt(0.1)));
    EXPECT_EQ(camera(1, 1)->count(), CameraResultLimits::MAX_ENTRIES_PER_REQUEST);
}

TEST_F(Detection2DModelTest, TheReferenceFollowsItsCameraModel)
{
    Detection2DCameraModelReference reference;
    reference.setDeviceUid(3);
    reference.setCameraUid(1);
    QSignalSpy refChanged(&reference, &AbstractListReference::refChanged);
    // The uids are set before the model, and the model has no rows yet. The reference stays null,
    // and as null to null is no change, refChanged stays silent.
    reference.setModel(&model);
    EXPECT_EQ(reference.ref(), nullptr);
    EXPECT_EQ(refChanged.count(), 0);

    send(2, 1, std::vector{boxAt(0.1)});
    EXPECT_EQ(reference.ref(), nullptr);
    send(3, 1, std::vector{boxAt(0.1)});
    EXPECT_EQ(reference.ref(), camera(3, 1));
    // Device 3 moves from row 1 to row 0. The reference must hold on to the camera model itself
    // and not to whatever stands at its former row.
    model.move(1, 0);
    EXPECT_EQ(reference.ref(), camera(3, 1));
    reference.setCameraUid(2);
    EXPECT_EQ(reference.ref(), nullptr);
    reference.setCameraUid(1);
    EXPECT_EQ(reference.ref(), camera(3, 1));

    // Clearing and removing both drop the match, and a later request for the same uids makes a new
    // camera model that the reference picks up without being set again.
    model.clear();
    EXPECT_EQ(reference.ref(), nullptr);
    send(3, 1, std::vector{boxAt(0.1)});
    EXPECT_EQ(reference.ref(), camera(3, 1));
    model.remove(0, 1);
    EXPECT_EQ(reference.ref(), nullptr);

    send(3, 1, std::vector{boxAt(0.1)});
    QSignalSpy modelChanged(&reference, &AbstractListReference::modelChanged);
    reference.resetModel();
    EXPECT_EQ(modelChanged.count(), 1);
    EXPECT_EQ(reference.ref(), nullptr);
    // The model is already null after the reset, so setting null again reports no change.
    EXPECT_FALSE(reference.setModel(nullptr));
}

} // namespace
} // namespace tesmir
