/*
 * Feeds track results for device 2, camera 5 into the model and checks which entries, rows and
 * signals come out. Each send() is a complete picture of that camera: uids missing from it lose
 * their rows, uids already held keep their entry objects, and new ones are added behind them. Item
 * model testers watch the row signals meanwhile. The palette and the reference that follows one
 * camera's model are checked at the end.
 */
#include "ui/Track2DCameraModelReference.h"
#include "ui/Track2DModel.h"
#include "ui/tests/CameraResultRequests.h"
#include "ui/tests/WarningFreeTest.h"

#include "common/testing/WaitFor.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>

namespace tesmir {
namespace {

using test::ResultBox;
using test::Track2DResult;

// Derives the values from the uid, so that an entry shows which track filled it: uid 4 gets x =
// 0.04 and confidence 0.54.
std::vector<Track2DResult> tracks(std::initializer_list<uint> uids)
{
    std::vector<Track2DResult> result;
    for (uint uid : uids)
        result.push_back({uid, ResultBox{0.01 * uid, 0.1, 0.2, 0.3}, 0.5f + 0.01f * float(uid), 1, std::nullopt});
    return result;
}

class Track2DModelTest : public test::WarningFreeTest {
protected:
    // nullopt sends a request without a track list, an empty vector one with an empty list; the
    // model must treat both alike.
    void send(const std::optional<std::vector<Track2DResult>>& sent)
    {
        model.onTrack2DsAvailableRequest(test::track2DsRequest({2, 5}, sent).get());
    }

    // Looked up afresh at each call; the tests use it after their first send().
    Track2DCameraModel* camera() { return model.getFromCameraId(2, 5); }

    std::vector<uint> rowUids()
    {
        std::vector<uint> uids;
        for (int row = 0; row < camera()->count(); ++row)
            uids.push_back(camera()->get(row)->trackUid());
        return uids;
    }

    Track2DModel model;
    // Declared after the model it watches, so it is destroyed first. In Fatal mode an inconsistent
    // row signal aborts the run.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(Track2DModelTest, EntriesFollowTheirTrackUid)
{
    send(tracks({1, 2, 3}));
    QAbstractItemModelTester cameraTester(camera(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // QPointers turn null when their entry is deleted, which tells a kept entry from one recreated
    // with the same uid.
    QPointer<Track2DEntryModel> one = camera()->getFromTrackId(1);
    QPointer<Track2DEntryModel> three = camera()->getFromTrackId(3);
    QSignalSpy removed(camera(), &QAbstractItemModel::rowsRemoved);

    send(tracks({1, 3}));
    EXPECT_EQ(rowUids(), (std::vector<uint>{1, 3}));
    EXPECT_EQ(camera()->get(0), one.data());
    EXPECT_EQ(camera()->get(1), three.data());
    // Only the row of uid 2 goes; the model does not empty and refill itself.
    EXPECT_EQ(removed.count(), 1);

    send(tracks({3, 1}));
    // The order within a request does not move rows that are already there.
    EXPECT_EQ(rowUids(), (std::vector<uint>{1, 3}));

    QSignalSpy inserted(camera(), &QAbstractItemModel::rowsInserted);
    send(tracks({3, 4, 6}));
    // Deferred deletions must have run before the check that entry 1 is gone.
    common::testing::runDeferredDeletes();
    EXPECT_EQ(rowUids(), (std::vector<uint>{3, 4, 6}));
    EXPECT_EQ(camera()->get(0), three.data());
    EXPECT_TRUE(one.isNull());
    // 4 and 6 arrive together, as one range of rows.
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_FLOAT_EQ(camera()->get(1)->confidence(), 0.54f);
    EXPECT_FLOAT_EQ(camera()->get(1)->bboxX(), 0.04f);
}

// A uid sent twice in one request is one track: its later occurrence updates the entry, whether
// the uid is new or held already. (Two entries would leave the second one never updated.)
TEST_F(Track2DModelTest, AUidRepeatedInOneRequestIsOneEntry)
{
    // The first occurrence has 0.5 + 0.08 = 0.58, the second 0.9, so the confidence shows which
    // one won.
    const auto twice = [](uint uid) {
        std::vector<Track2DResult> sent = tracks({uid, uid});
        sent[1].confidence = 0.9f;
        return sent;
    };
    send(twice(8));
    EXPECT_EQ(rowUids(), (std::vector<uint>{8}));
    EXPECT_FLOAT_EQ(camera()->get(0)->confidence(), 0.9f);
    // Back to 0.58, so that the 0.9 after the next request can only come from updating the held
    // entry.
    send(tracks({8}));
    EXPECT_EQ(rowUids(), (std::vector<uint>{8}));
    EXPECT_FLOAT_EQ(camera()->get(0)->confidence(), 0.58f);
    send(twice(8));
    EXPECT_EQ(rowUids(), (std::vector<uint>{8}));
    EXPECT_FLOAT_EQ(camera()->get(0)->confidence(), 0.9f);
}

TEST_F(Track2DModelTest, NoTracksEmptiesTheCameraModelAndKeepsIt)
{
    send(tracks({1, 2}));
    send(std::nullopt);
    EXPECT_EQ(camera()->count(), 0);
    send(tracks({1, 2}));
    send(std::vector<Track2DResult>{});
    EXPECT_EQ(camera()->count(), 0);
    // The camera's own row survives in the outer model although it has no tracks left.
    EXPECT_EQ(model.count(), 1);
}

TEST_F(Track2DModelTest, ATrackWithoutUidOrBoxReadsZero)
{
    send(std::vector{Track2DResult{}});
    const Track2DEntryModel* entry = camera()->get(0);
    EXPECT_EQ(entry->trackUid(), 0u);
    EXPECT_EQ(entry->color(), QColor(QStringLiteral("#CFD8DC")));
    EXPECT_EQ(entry->bboxX() + entry->bboxY() + entry->bboxWidth() + entry->bboxHeight(), 0.f);
}

TEST(Track2DPalette, ColourComesFromTheTrackUid)
{
    // The colours repeat every 32 uids: 33 matches 1, and 0xFFFFFFFF, which is 31 modulo 32,
    // matches 31. Uid 0 lies outside the cycle and has a grey of its own.
    const std::pair<uint, const char*> cases[] = {{1, "#F44336"}, {2, "#4CAF50"}, {31, "#D500F9"}, {32, "#76FF03"},
        {33, "#F44336"}, {0, "#CFD8DC"}, {0xFFFFFFFFu, "#D500F9"}, {17, "#64B5F6"}};
    for (const auto& [uid, name] : cases)
        EXPECT_EQ(Track2DEntryModel::colorOf(uid), QColor(QLatin1String(name))) << uid;

    Track2DEntryModel entry;
    QSignalSpy recolour(&entry, &Track2DEntryModel::trackUidChanged);
    entry.setTrackUid(32);
    EXPECT_EQ(entry.color(), QColor(QStringLiteral("#76FF03")));
    EXPECT_EQ(recolour.count(), 1);
    const QMetaProperty color = entry.metaObject()->property(entry.metaObject()->indexOfProperty("color"));
    // The colour is computed from the uid and has no signal of its own; a QML binding to it is
    // refreshed only through this notify signal.
    EXPECT_EQ(color.notifySignal().name(), QByteArray("trackUidChanged"));
}

TEST_F(Track2DModelTest, TheReferenceFollowsItsCameraModel)
{
    Track2DCameraModelReference reference;
    reference.setModel(&model);
    reference.setDeviceUid(2);
    reference.setCameraUid(5);
    // The keys may be set before such a camera exists; the reference stays null until a request
    // creates it.
    EXPECT_EQ(reference.ref(), nullptr);
    send(tracks({1}));
    EXPECT_EQ(reference.ref(), camera());
    reference.setModel(nullptr);
    EXPECT_EQ(reference.ref(), nullptr);
    reference.setModel(&model);
    EXPECT_EQ(reference.ref(), camera());
    // The reference still has its model and keys here; it must drop its target because the camera
    // model has gone.
    model.clear();
    EXPECT_EQ(reference.ref(), nullptr);
}

} // namespace
} // namespace tesmir
