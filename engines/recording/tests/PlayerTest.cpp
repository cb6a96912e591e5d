#include "engines/recording/AbstractPlayerWorker.h"
#include "engines/recording/Player.h"
#include "engines/recording/tests/GeneratedRecord.h"

#include "common/testing/ManualClock.h"
#include "common/testing/ParamNames.h"
#include "common/testing/WaitFor.h"
#include "lumivex/Timestamp.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tvex {
namespace {

using test::GeneratedRecord;
using Clock = common::testing::ManualClock<lumivex::Timestamp, std::int64_t>;

class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("show.lumivex");
        record.write(path.toStdString());
        QObject::connect(&player, &Player::recordEntryAvailable,
            [this](const PlayerRecordEntryPtr& e) { entries.push_back(e); });
        QObject::connect(&player, &IPlayer::error, [this](int code, const QString& text) {
            errors.push_back({code, text});
        });
    }

    QTemporaryDir dir;
    QString path;
    GeneratedRecord record;
    Clock clock{1000};
    Player player;
    std::vector<PlayerRecordEntryPtr> entries;
    std::vector<std::pair<int, QString>> errors;
};

TEST_F(PlayerTest, SuffixPicksTheWorkerOrLeavesThePlayerClosed)
{
    struct Case {
        const char* file;
        const char* error; // null when a worker reads it
    };
    const std::vector<Case> cases{{"show.lumivex", nullptr}, {"show.LUMIVEX", "Unknown File Extension LUMIVEX"},
        {"show", "Unknown File Extension "}, {"show.json", "Unknown File Extension json"}};
    for (const auto& c : cases) {
        errors.clear();
        const auto file = dir.filePath(c.file);
        QFile::copy(path, file);
        EXPECT_EQ(player.open(file), c.error == nullptr) << c.file;
        EXPECT_EQ(player.isOpen(), c.error == nullptr) << c.file;
        EXPECT_EQ(player.worker() != nullptr, c.error == nullptr) << c.file;
        if (c.error) {
            ASSERT_EQ(errors.size(), 1u) << c.file;
            EXPECT_EQ(errors[0], std::make_pair(1, QString::fromUtf8(c.error)));
            // Nothing behind it to play.
            EXPECT_FALSE(player.play());
            EXPECT_FALSE(player.isPlaying());
        }
        player.stop();
    }
}

TEST_F(PlayerTest, SpeedRefusesZeroNegativeAndNan)
{
    for (const double refused : {0.0, -1.0, std::nan("")}) {
        EXPECT_FALSE(player.setSpeed(refused));
        EXPECT_EQ(player.speed(), 1.0);
    }
    EXPECT_TRUE(player.setSpeed(2.0));
    EXPECT_EQ(player.speed(), 2.0);
}

TEST_F(PlayerTest, PlayOpensFirstAndRefusesTwice)
{
    player.setSource(path);
    EXPECT_FALSE(player.isOpen());
    EXPECT_TRUE(player.play());
    EXPECT_TRUE(player.isOpen());
    EXPECT_EQ(player.duration(), record.durationMs);
    EXPECT_FALSE(player.play());
    ASSERT_NE(player.worker(), nullptr);
    EXPECT_TRUE(player.worker()->isPlaying());
}

TEST_F(PlayerTest, SeeksInOneTurnReachTheWorkerAsOne)
{
    player.setSource(path);
    ASSERT_TRUE(player.open());
    entries.clear();
    EXPECT_TRUE(player.seek(30));
    EXPECT_TRUE(player.seek(70));
    EXPECT_TRUE(player.seek(50));
    EXPECT_EQ(player.position(), 50);
    EXPECT_FALSE(player.seek(-1));
    EXPECT_EQ(player.position(), 50);
    common::testing::runQueued();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->relativeTimestamp, 50u);
}

TEST_F(PlayerTest, SeekToTheEndPausesUnlessLooping)
{
    for (const bool loop : {false, true}) {
        player.setLoop(loop);
        ASSERT_TRUE(player.open(path));
        ASSERT_TRUE(player.play());
        EXPECT_TRUE(player.seekEnd());
        common::testing::runQueued();
        EXPECT_EQ(player.isPlaying(), loop) << loop;
        EXPECT_EQ(player.worker()->isPlaying(), loop) << loop;
        player.stop();
    }
}

TEST_F(PlayerTest, WorkerErrorIsRelayedAndCloses)
{
    const auto small = dir.filePath("small.lumivex");
    QFile file(small);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1234");
    file.close();
    player.open(small);
    ASSERT_TRUE(common::testing::waitFor([this] { return !errors.empty(); }));
    EXPECT_EQ(errors[0], std::make_pair(2, QStringLiteral("File is too small to contain valid data")));
    EXPECT_FALSE(player.isOpen());
    EXPECT_EQ(player.worker(), nullptr);
}

TEST_F(PlayerTest, ChangingTheSourceWhilePlayingReopensAndPlays)
{
    const auto other = dir.filePath("other.lumivex");
    GeneratedRecord longer = record;
    longer.durationMs = 300;
    longer.write(other.toStdString());
    ASSERT_TRUE(player.open(path));
    ASSERT_TRUE(player.play());
    player.setSource(other);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.duration(), 300);
    EXPECT_TRUE(player.worker()->isPlaying());
    EXPECT_EQ(player.worker()->source(), other);
}

TEST_F(PlayerTest, EndOfRecordResetsPlayingOnPlayerAndWorker)
{
    int finished = 0;
    ASSERT_TRUE(player.open(path));
    QObject::connect(player.worker(), &AbstractPlayerWorker::finishRead, [&] { ++finished; });
    ASSERT_TRUE(player.play());
    clock.advance(1000);
    player.worker()->readTick();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FALSE(player.worker()->isPlaying());
    EXPECT_EQ(player.position(), 0);
    EXPECT_EQ(finished, 1);
}

TEST(PlayerThreadTest, WorkerThreadIsNamedAfterThePlayer)
{
    QTemporaryDir dir;
    const auto path = dir.filePath("show.lumivex");
    GeneratedRecord().write(path.toStdString());
    for (const char* name : {"sim", ""}) {
        Player player;
        player.setObjectName(QString::fromUtf8(name));
        player.setUseWorkerThread(true);
        std::atomic<int> received{0};
        QObject::connect(&player, &Player::recordEntryAvailable, [&](const PlayerRecordEntryPtr&) { ++received; });
        ASSERT_TRUE(player.open(path));
        ASSERT_NE(player.workerThread(), nullptr);
        EXPECT_EQ(player.workerThread()->objectName(),
            *name ? QStringLiteral("sim Worker") : QStringLiteral("Player Worker ") + path);
        EXPECT_EQ(player.worker()->thread(), player.workerThread());
        EXPECT_TRUE(common::testing::waitFor([&] { return received == 1 && player.duration() == 100; }));
        player.stop();
        EXPECT_EQ(player.workerThread(), nullptr);
    }
}

// A ten-second recording of four cameras, IMU and UWB comes back as written.
TEST_F(PlayerTest, RecordThenReplayGivesBackWhatWasWritten)
{
    GeneratedRecord tenSeconds;
    tenSeconds.durationMs = 10000;
    tenSeconds.intervalMs = 100;
    tenSeconds.cameras = 4;
    tenSeconds.frameBytes = 64;
    const auto file = dir.filePath("ten.lumivex");
    tenSeconds.write(file.toStdString());
    ASSERT_TRUE(player.open(file));
    ASSERT_TRUE(player.play());
    while (player.isPlaying()) {
        clock.advance(16);
        player.worker()->readTick();
    }
    ASSERT_EQ(entries.size(), std::size_t(tenSeconds.entryCount()));
    for (int i = 0; i < tenSeconds.entryCount(); ++i) {
        const auto& e = *entries[std::size_t(i)];
        EXPECT_EQ(e.timestamp, tenSeconds.timestampOf(i));
        ASSERT_EQ(e.cameraFrames.size(), tenSeconds.cameras) << i;
        for (const auto& frame : e.cameraFrames) {
            const auto expected = tenSeconds.frame(i, frame->uid->camera_uid());
            EXPECT_EQ(frame->data, expected.data);
            EXPECT_EQ(frame->host_timestamp, expected.host_timestamp);
            EXPECT_EQ(frame->uid->device_uid(), GeneratedRecord::DEVICE_UID);
        }
        if (i == 0)
            continue; // the open emits camera frames only
        ASSERT_EQ(e.imuBeacons.size(), 1u) << i;
        EXPECT_EQ(e.imuBeacons[0]->name, "imu");
        EXPECT_EQ(e.imuBeacons[0]->accelerometer->x(), double(i));
        ASSERT_EQ(e.uwbTagMeasures.size(), 1u) << i;
        EXPECT_EQ(e.uwbTagMeasures[0].uid, 2u);
        EXPECT_EQ(e.uwbTagMeasures[0].position->y(), double(i));
    }
}

} // namespace
} // namespace tvex
