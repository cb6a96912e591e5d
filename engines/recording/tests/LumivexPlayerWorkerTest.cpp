#include "engines/recording/LumivexPlayerWorker.h"
#include "engines/recording/tests/GeneratedRecord.h"

#include "common/testing/ManualClock.h"
#include "common/testing/ParamNames.h"
#include "common/testing/WaitFor.h"
#include "lumivex/Timestamp.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tvex {
namespace {

using test::GeneratedRecord;
using Clock = common::testing::ManualClock<lumivex::Timestamp, std::int64_t>;

// A worker on a generated record, with what it emitted.
class LumivexPlayerWorkerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("show.lumivex");
        record.write(path.toStdString());
        QObject::connect(&worker, &AbstractPlayerWorker::recordEntryAvailable,
            [this](const PlayerRecordEntryPtr& e) { entries.push_back(e); });
        QObject::connect(&worker, &IPlayer::error, [this](int code, const QString& text) {
            errors.push_back({code, text});
        });
        QObject::connect(&worker, &AbstractPlayerWorker::finishRead, [this] { ++finished; });
    }

    bool open()
    {
        worker.setSource(path);
        return worker.open();
    }

    std::vector<std::uint64_t> relativeTimes() const
    {
        std::vector<std::uint64_t> times;
        for (const auto& e : entries)
            times.push_back(e->relativeTimestamp);
        return times;
    }

    QTemporaryDir dir;
    QString path;
    GeneratedRecord record;
    Clock clock{1000};
    LumivexPlayerWorker worker;
    std::vector<PlayerRecordEntryPtr> entries;
    std::vector<std::pair<int, QString>> errors;
    int finished = 0;
};

TEST_F(LumivexPlayerWorkerTest, OpenAnnouncesMetasThenOneEntryOfFramesOnly)
{
    std::vector<std::string> order;
    QObject::connect(&worker, &AbstractPlayerWorker::devicesAvailable, [&](const DevicePtrs& d) {
        order.push_back("devices " + std::to_string(d.size()));
    });
    QObject::connect(&worker, &AbstractPlayerWorker::uwbTagsAvailable,
        [&](const UwbTagMetas& t) { order.push_back("tags " + std::to_string(t.size())); });
    QObject::connect(&worker, &AbstractPlayerWorker::uwbSystemsAvailable,
        [&](const UwbSystemMetas& s) { order.push_back("systems " + std::to_string(s.size())); });
    QObject::connect(&worker, &AbstractPlayerWorker::uwbAnchorsAvailable,
        [&](const UwbAnchorMetas& a) { order.push_back("anchors " + std::to_string(a.size())); });
    QObject::connect(&worker, &AbstractPlayerWorker::recordEntryAvailable,
        [&](const PlayerRecordEntryPtr&) { order.push_back("entry"); });

    ASSERT_TRUE(open());
    EXPECT_EQ(order, (std::vector<std::string>{"devices 1", "tags 1", "systems 1", "anchors 1", "entry"}));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->cameraFrames.size(), record.cameras);
    EXPECT_TRUE(entries[0]->imuBeacons.empty());
    EXPECT_TRUE(entries[0]->uwbTagMeasures.empty());
    EXPECT_TRUE(entries[0]->debugReports.empty());
    EXPECT_EQ(worker.duration(), record.durationMs);
    EXPECT_EQ(worker.position(), 0);
    EXPECT_EQ(worker.period(), record.intervalMs);
    EXPECT_EQ(worker.sourceSize(), std::uint64_t(QFileInfo(path).size()));
}

TEST_F(LumivexPlayerWorkerTest, BudgetsEmitEveryEntryTheyCoverAndReturnTheRest)
{
    struct Case {
        std::uint64_t budget;
        std::vector<std::uint64_t> emitted;
        std::uint64_t left;
    };
    // Entries every 10 ms; each call starts where the previous one stopped.
    const std::vector<Case> cases{{5, {}, 5}, {10, {10}, 0}, {32, {20, 30, 40}, 2}, {9, {}, 9}};
    ASSERT_TRUE(open());
    ASSERT_TRUE(worker.play());
    for (const auto& c : cases) {
        entries.clear();
        EXPECT_EQ(worker.readFramesFor(c.budget, 1000), c.left) << c.budget;
        EXPECT_EQ(relativeTimes(), c.emitted) << c.budget;
    }
    EXPECT_EQ(worker.position(), 40);
}

TEST_F(LumivexPlayerWorkerTest, PlaybackEntriesCarryBeaconsTagsAndOnlyElikoReports)
{
    ASSERT_TRUE(open());
    ASSERT_TRUE(worker.play());
    entries.clear();
    worker.readFramesFor(10, 1000);
    ASSERT_EQ(entries.size(), 1u);
    const auto& e = *entries[0];
    EXPECT_EQ(e.timestamp, record.timestampOf(1));
    EXPECT_EQ(e.cameraFrames.size(), record.cameras);
    ASSERT_EQ(e.imuBeacons.size(), 1u);
    EXPECT_EQ(e.imuBeacons[0]->accelerometer->x(), 1.0);
    ASSERT_EQ(e.uwbTagMeasures.size(), 1u);
    EXPECT_EQ(e.uwbTagMeasures[0].position->y(), 1.0);
    ASSERT_EQ(e.debugReports.size(), 1u);
    EXPECT_EQ(e.debugReports[0].type, "eliko-report");
    EXPECT_TRUE(e.uwbAnchorMeasures.empty());
}

TEST_F(LumivexPlayerWorkerTest, TicksReadScaledWallTimeAndCarryTheRemainder)
{
    struct Case {
        double speed;
        std::vector<std::vector<std::uint64_t>> perTick;
    };
    // 16 ms ticks: at speed 1 the budgets are 16, 6 + 16, 2 + 16; at speed 2 32, 2 + 32.
    const std::vector<Case> cases{
        {1.0, {{10}, {20, 30}, {40}}},
        {2.0, {{10, 20, 30}, {40, 50, 60}}},
    };
    for (const auto& c : cases) {
        LumivexPlayerWorker paced;
        std::vector<std::uint64_t> times;
        QObject::connect(&paced, &AbstractPlayerWorker::recordEntryAvailable,
            [&](const PlayerRecordEntryPtr& e) { times.push_back(e->relativeTimestamp); });
        paced.setSource(path);
        paced.setSpeed(c.speed);
        ASSERT_TRUE(paced.open());
        ASSERT_TRUE(paced.play());
        for (const auto& expected : c.perTick) {
            times.clear();
            clock.advance(16);
            paced.readTick();
            EXPECT_EQ(times, expected) << c.speed;
        }
    }
}

TEST_F(LumivexPlayerWorkerTest, LateTickSkipsTheRestOfItsBudgetWithoutEmitting)
{
    ASSERT_TRUE(open());
    ASSERT_TRUE(worker.play());
    entries.clear();
    // The first read of the tick takes longer than the tick's wall time.
    QObject::connect(&worker, &AbstractPlayerWorker::recordEntryAvailable, [this] { clock.advance(20); });
    EXPECT_EQ(worker.readFramesFor(45, 16), 5u);
    EXPECT_EQ(relativeTimes(), (std::vector<std::uint64_t>{10}));
    EXPECT_EQ(worker.position(), 40);
}

TEST_F(LumivexPlayerWorkerTest, SeeksCoalesceAndEmitOneEntryOfFrames)
{
    ASSERT_TRUE(open());
    entries.clear();
    worker.asyncSeek(30);
    worker.asyncSeek(70);
    worker.asyncSeek(50);
    common::testing::runQueued();
    EXPECT_EQ(relativeTimes(), (std::vector<std::uint64_t>{50}));
    EXPECT_EQ(worker.position(), 50);
    EXPECT_TRUE(entries[0]->imuBeacons.empty());

    entries.clear();
    EXPECT_TRUE(worker.seek(50));
    EXPECT_TRUE(entries.empty());
    EXPECT_FALSE(worker.seek(-1));
    EXPECT_EQ(worker.position(), 50);
}

TEST_F(LumivexPlayerWorkerTest, CompleteSeekBorrowsFramesOfLaterEntries)
{
    // Camera 2 records every 30 ms only: at 10 ms a complete seek borrows its frame of 30 ms.
    record.lastCameraEvery = 3;
    record.write(path.toStdString());
    ASSERT_TRUE(open());
    for (const bool complete : {false, true}) {
        worker.seek(0);
        worker.setTryFetchCompleteFrame(complete);
        entries.clear();
        worker.asyncSeek(10);
        common::testing::runQueued();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0]->cameraFrames.size(), complete ? 2u : 1u) << complete;
    }
}

TEST_F(LumivexPlayerWorkerTest, EndOfRecordStopsOrLoops)
{
    ASSERT_TRUE(open());
    ASSERT_TRUE(worker.play());
    worker.readFramesFor(1000, 1000);
    EXPECT_FALSE(worker.isPlaying());
    EXPECT_EQ(worker.position(), 0);
    EXPECT_EQ(finished, 1);

    worker.setLoop(true);
    ASSERT_TRUE(worker.play());
    worker.readFramesFor(100, 1000);
    EXPECT_TRUE(worker.isPlaying());
    EXPECT_EQ(worker.position(), 0);
    entries.clear();
    worker.readFramesFor(10, 1000);
    EXPECT_EQ(relativeTimes(), (std::vector<std::uint64_t>{10}));
    EXPECT_EQ(finished, 1);
}

TEST_F(LumivexPlayerWorkerTest, BackwardPlayFromTheStartRewindsToTheEnd)
{
    ASSERT_TRUE(open());
    worker.setBackwardPlay(true);
    entries.clear();
    ASSERT_TRUE(worker.play());
    EXPECT_EQ(worker.position(), record.durationMs);
    EXPECT_EQ(worker.period(), record.intervalMs);
    EXPECT_TRUE(worker.isPlaying());
    EXPECT_EQ(worker.readFramesFor(30, 1000), 0u);
    EXPECT_EQ(relativeTimes(), (std::vector<std::uint64_t>{100, 90, 80, 70}));
}

TEST_F(LumivexPlayerWorkerTest, HeldFramesAreNeverReused)
{
    record.cameras = 4;
    record.durationMs = 400; // more frames than the pool holds
    record.write(path.toStdString());
    ASSERT_TRUE(open());
    ASSERT_TRUE(worker.play());
    const auto held = entries.front();
    std::vector<std::vector<std::uint8_t>> before;
    for (const auto& frame : held->cameraFrames)
        before.push_back(frame->data);
    entries.clear();
    worker.readFramesFor(400, 100000);
    for (std::size_t i = 0; i < held->cameraFrames.size(); ++i)
        EXPECT_EQ(held->cameraFrames[i]->data, before[i]);
    for (const auto& e : entries)
        for (const auto& frame : e->cameraFrames)
            for (const auto& mine : held->cameraFrames)
                EXPECT_NE(frame.get(), mine.get());
    // Released frames come back with their contents read anew.
    for (std::size_t i = 0; i < entries.size(); ++i)
        for (const auto& frame : entries[i]->cameraFrames)
            EXPECT_EQ(frame->data, record.frame(int(i) + 1, frame->uid->camera_uid()).data);
}

struct OpenFailure {
    const char* name;
    QByteArray content; // absent file when null
    const char* text;
};

class LumivexPlayerWorkerOpenTest : public ::testing::TestWithParam<OpenFailure> { };

TEST_P(LumivexPlayerWorkerOpenTest, ReportsAndCloses)
{
    QTemporaryDir dir;
    const auto path = dir.filePath("bad.lumivex");
    if (!GetParam().content.isNull()) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().content);
    }
    LumivexPlayerWorker worker;
    std::vector<QString> texts;
    QObject::connect(&worker, &IPlayer::error, [&](int code, const QString& text) {
        EXPECT_EQ(code, 2);
        texts.push_back(text);
    });
    worker.setSource(path);
    EXPECT_FALSE(worker.open());
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].startsWith(QString::fromUtf8(GetParam().text))) << texts[0].toStdString();
    EXPECT_FALSE(worker.isOpen());
    EXPECT_EQ(worker.sourceSize(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Files, LumivexPlayerWorkerOpenTest,
    ::testing::Values(OpenFailure{"Empty", QByteArray(""), "File is too small to contain valid data"},
        OpenFailure{"SevenBytes", QByteArray(7, 'x'), "File is too small to contain valid data"},
        OpenFailure{"Missing", QByteArray(), "Fail open file : "},
        OpenFailure{"Garbage", QByteArray(200, 'x'), "Fail open file : "}),
    common::testing::ByName());

} // namespace
} // namespace tvex
