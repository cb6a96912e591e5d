/*
 * Fixtures write a small generated record to a temporary directory, connect collectors to the
 * signals, and compare what a player or record worker emits with what the generator says the file
 * holds. Playback moves when a test advances the manual clock and calls readTick, or hands a
 * budget of milliseconds to readFramesFor, so the pacing tests need no real waiting. Queued seeks
 * are carried out by runQueued, and results that arrive later are awaited with waitFor. The
 * adapter suite feeds hand-built devices and frames to an adapter over a live device list, and its
 * last test joins the adapter to a real player.
 */
#pragma once

// The behaviour both libraries' players, record workers and adapters share, written once and
// run over each library's forms. A form names the classes of one library:
//   Player, Worker (its record worker), AbstractWorker, Adapter, Entry, EntryPtr, and
//   REPLAYS_UWB_INFRASTRUCTURE (UWB system and anchor metas, "eliko-report" debug reports).
// Each test binary instantiates the suites for its library:
//   INSTANTIATE_TYPED_TEST_SUITE_P(<Library>, PlayerForm, <Form>) and likewise for
//   RecordWorkerForm and AdapterForm.

#include "lumivex/media/tests/GeneratedRecord.h"

#include "common/testing/LogCapture.h"
#include "common/testing/ManualClock.h"
#include "common/testing/WaitFor.h"
#include "lumivex/Camera.h"
#include "lumivex/CameraList.h"
#include "lumivex/Device.h"
#include "lumivex/DeviceList.h"
#include "lumivex/Logger.h"
#include "lumivex/Timestamp.h"
#include "lumivex/media/AbstractPacedWorker.h"
#include "lumivex/media/AbstractPlayerToDevicesAdapter.h"
#include "lumivex/media/IPlayer.h"
#include "lumivex/net/DeviceFrame.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace lumivex::test {

using PlayerClock = common::testing::ManualClock<Timestamp, std::int64_t>;
using Errors = std::vector<std::pair<int, QString>>;

// The connection has no context object, so the lambda runs directly in the emitting thread and
// stays connected as long as the player exists. It writes through a reference, so the vector must
// still be there whenever an error is emitted.
inline void collectErrors(IPlayer& player, Errors& errors)
{
    QObject::connect(&player, &IPlayer::error, [&errors](int code, const QString& text) {
        errors.push_back({code, text});
    });
}

// Keeps the order of emission, so comparing the result with an expected list checks order and
// duplicates as well as the times themselves.
template <class EntryPtr>
std::vector<std::uint64_t> relativeTimes(const std::vector<EntryPtr>& entries)
{
    std::vector<std::uint64_t> times;
    for (const auto& e : entries)
        times.push_back(e->relativeTimestamp);
    return times;
}

// Writes `content` to `path`; no file at all for a null array.
inline void writeBytes(const QString& path, const QByteArray& content)
{
    // Null and empty differ here: QByteArray() leaves the path without a file, while
    // QByteArray("") is empty but not null and creates a file of zero bytes.
    if (content.isNull())
        return;
    QFile file(path);
    // A failed ASSERT returns from this helper alone. The calling test is marked as failed but
    // carries on after the call.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// ---------------------------------------------------------------------------------------------
// The player front end on a generated record, with what it relayed.
template <class Form>
class PlayerForm : public ::testing::Test {
protected:
    using Player = typename Form::Player;

    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its directory.
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("show.lumivex");
        record.write(path.toStdString());
        // Connected before any test opens the record, so the entry that open emits is collected
        // too. Tests that look at later entries clear the vector first.
        QObject::connect(&player, &Player::recordEntryAvailable,
            [this](const typename Form::EntryPtr& e) { entries.push_back(e); });
        collectErrors(player, errors);
    }

    QTemporaryDir dir;
    QString path;
    GeneratedRecord record;
    // Declared before the player, so the clock is constructed first and destroyed after it.
    PlayerClock clock{1000};
    Player player;
    std::vector<typename Form::EntryPtr> entries;
    Errors errors;
};

TYPED_TEST_SUITE_P(PlayerForm);

TYPED_TEST_P(PlayerForm, SpeedRefusesZeroNegativeAndNan)
{
    // NaN is a case of its own because every ordered comparison with it is false: a check written
    // as speed <= 0 would let it through. Each refusal must leave the speed at its default of 1.0.
    for (const double refused : {0.0, -1.0, std::nan("")}) {
        EXPECT_FALSE(this->player.setSpeed(refused));
        EXPECT_EQ(this->player.speed(), 1.0);
    }
    EXPECT_TRUE(this->player.setSpeed(2.0));
    EXPECT_EQ(this->player.speed(), 2.0);
}

TYPED_TEST_P(PlayerForm, PlayOpensFirstAndRefusesTwice)
{
    this->player.setSource(this->path);
    // Setting a source does not open it; play does that on demand. The second play below returns
    // false because playback is already running, and it does not act as a toggle.
    EXPECT_FALSE(this->player.isOpen());
    EXPECT_TRUE(this->player.play());
    EXPECT_TRUE(this->player.isOpen());
    EXPECT_EQ(this->player.duration(), this->record.durationMs);
    EXPECT_FALSE(this->player.play());
    ASSERT_NE(this->player.worker(), nullptr);
    EXPECT_TRUE(this->player.worker()->isPlaying());
}

TYPED_TEST_P(PlayerForm, SeeksInOneTurnReachTheWorkerAsOne)
{
    this->player.setSource(this->path);
    ASSERT_TRUE(this->player.open());
    // Drops the entry emitted by open, so that the count below covers the seeks alone.
    this->entries.clear();
    EXPECT_TRUE(this->player.seek(30));
    EXPECT_TRUE(this->player.seek(70));
    EXPECT_TRUE(this->player.seek(50));
    // The position follows the last accepted seek at once, before the worker has acted on it. The
    // refused seek to -1 changes neither this position nor the pending request, so the worker
    // still goes to 50.
    EXPECT_EQ(this->player.position(), 50);
    EXPECT_FALSE(this->player.seek(-1));
    EXPECT_EQ(this->player.position(), 50);
    common::testing::runQueued();
    ASSERT_EQ(this->entries.size(), 1u);
    EXPECT_EQ(this->entries[0]->relativeTimestamp, 50u);
}

TYPED_TEST_P(PlayerForm, SeekToTheEndPausesUnlessLooping)
{
    for (const bool loop : {false, true}) {
        this->player.setLoop(loop);
        ASSERT_TRUE(this->player.open(this->path));
        ASSERT_TRUE(this->player.play());
        // Reaching the end by seeking pauses both player and worker when loop is off; with loop on
        // both go on playing. The states are read after runQueued because the worker hears of the
        // seek through the queue.
        EXPECT_TRUE(this->player.seekEnd());
        common::testing::runQueued();
        EXPECT_EQ(this->player.isPlaying(), loop) << loop;
        EXPECT_EQ(this->player.worker()->isPlaying(), loop) << loop;
        // Ends this round so that the next one opens the record anew with the other loop setting.
        this->player.stop();
    }
}

TYPED_TEST_P(PlayerForm, WorkerErrorIsRelayedAndCloses)
{
    const auto small = this->dir.filePath("small.lumivex");
    writeBytes(small, "1234");
    // The return value is left unchecked; the relayed error and the state after it are what
    // counts. Four bytes are below the smallest size the worker accepts.
    this->player.open(small);
    ASSERT_TRUE(common::testing::waitFor([this] { return !this->errors.empty(); }));
    EXPECT_EQ(this->errors[0], std::make_pair(2, QStringLiteral("File is too small to contain valid data")));
    EXPECT_FALSE(this->player.isOpen());
    // Closing on an error also drops the worker, so a pointer taken from worker() earlier must not
    // be used once an error has been reported.
    EXPECT_EQ(this->player.worker(), nullptr);
}

TYPED_TEST_P(PlayerForm, ChangingTheSourceWhilePlayingReopensAndPlays)
{
    const auto other = this->dir.filePath("other.lumivex");
    GeneratedRecord longer = this->record;
    // A length of 300 ms instead of 100 makes the two files distinguishable: the duration read
    // below can come only from the new one.
    longer.durationMs = 300;
    longer.write(other.toStdString());
    ASSERT_TRUE(this->player.open(this->path));
    ASSERT_TRUE(this->player.play());
    // One call has to close the old record, open the new one and resume playback, all before it
    // returns. The worker is fetched again afterwards instead of being kept from before the
    // change.
    this->player.setSource(other);
    EXPECT_TRUE(this->player.isPlaying());
    EXPECT_EQ(this->player.duration(), 300);
    EXPECT_TRUE(this->player.worker()->isPlaying());
    EXPECT_EQ(this->player.worker()->source(), other);
}

TYPED_TEST_P(PlayerForm, EndOfRecordResetsPlayingOnPlayerAndWorker)
{
    int finished = 0;
    ASSERT_TRUE(this->player.open(this->path));
    // Connected after open, when there is a worker to connect to.
    QObject::connect(this->player.worker(), &AbstractPacedWorker::finishRead, [&] { ++finished; });
    ASSERT_TRUE(this->player.play());
    // At speed 1 this gives a budget of 1000 ms against a record of 100 ms, so a single tick runs
    // past the end. Both objects must then stop, the position must return to 0, and finishRead
    // must come exactly once.
    this->clock.advance(1000);
    this->player.worker()->readTick();
    EXPECT_FALSE(this->player.isPlaying());
    EXPECT_FALSE(this->player.worker()->isPlaying());
    EXPECT_EQ(this->player.position(), 0);
    EXPECT_EQ(finished, 1);
}

TYPED_TEST_P(PlayerForm, WorkerThreadIsNamedAfterThePlayer)
{
    // With an object name the thread is called "sim Worker"; with an empty one the name is built
    // from the source path instead.
    for (const char* name : {"sim", ""}) {
        typename TypeParam::Player named;
        named.setObjectName(QString::fromUtf8(name));
        named.setUseWorkerThread(true);
        // Atomic because the lambda, connected without a context object, runs in whichever thread
        // emits, while the test reads the count from its own.
        std::atomic<int> received{0};
        QObject::connect(&named, &TypeParam::Player::recordEntryAvailable,
            [&](const typename TypeParam::EntryPtr&) { ++received; });
        ASSERT_TRUE(named.open(this->path));
        ASSERT_NE(named.workerThread(), nullptr);
        EXPECT_EQ(named.workerThread()->objectName(),
            *name ? QStringLiteral("sim Worker") : QStringLiteral("Player Worker ") + this->path);
        EXPECT_EQ(named.worker()->thread(), named.workerThread());
        // With a worker thread the first entry and the duration may arrive after open has
        // returned, so both are awaited together.
        EXPECT_TRUE(common::testing::waitFor([&] { return received == 1 && named.duration() == 100; }));
        named.stop();
        // Read directly after stop, without waiting: the thread must be gone from the player by
        // the time stop returns.
        EXPECT_EQ(named.workerThread(), nullptr);
    }
}

// A ten-second recording of four cameras, IMU and UWB comes back as written.
TYPED_TEST_P(PlayerForm, RecordThenReplayGivesBackWhatWasWritten)
{
    GeneratedRecord tenSeconds;
    tenSeconds.durationMs = 10000;
    tenSeconds.intervalMs = 100;
    tenSeconds.cameras = 4;
    tenSeconds.frameBytes = 64;
    const auto file = this->dir.filePath("ten.lumivex");
    tenSeconds.write(file.toStdString());
    ASSERT_TRUE(this->player.open(file));
    ASSERT_TRUE(this->player.play());
    // Ends because loop is off and the end of the record stops playback. A tick of 16 ms is
    // shorter than the 100 ms interval, so most ticks emit nothing and their time must add up: six
    // give 96 ms, the seventh gives 112, which emits the entry at 100 and carries 12 over.
    while (this->player.isPlaying()) {
        this->clock.advance(16);
        this->player.worker()->readTick();
    }
    const auto& replayed = this->entries;
    ASSERT_EQ(replayed.size(), std::size_t(tenSeconds.entryCount()));
    // Entry 0 comes from open and the rest from playback, so the index in the vector equals the
    // index in the record. A repeated or lost entry would shift every later comparison.
    for (int i = 0; i < tenSeconds.entryCount(); ++i) {
        const auto& e = *replayed[std::size_t(i)];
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
        // The entry index is expected as the accelerometer's x and the tag's y, so a beacon or
        // measure attached to the wrong entry shows up as a wrong number.
        EXPECT_EQ(e.imuBeacons[0]->accelerometer->x(), double(i));
        ASSERT_EQ(e.uwbTagMeasures.size(), 1u) << i;
        EXPECT_EQ(e.uwbTagMeasures[0].uid, 2u);
        EXPECT_EQ(e.uwbTagMeasures[0].position->y(), double(i));
    }
}

// Every test of the suite must be listed here, after the last definition; GoogleTest reports an
// error for a test that is defined but not named.
REGISTER_TYPED_TEST_SUITE_P(PlayerForm, SpeedRefusesZeroNegativeAndNan, PlayOpensFirstAndRefusesTwice,
    SeeksInOneTurnReachTheWorkerAsOne, SeekToTheEndPausesUnlessLooping, WorkerErrorIsRelayedAndCloses,
    ChangingTheSourceWhilePlayingReopensAndPlays, EndOfRecordResetsPlayingOnPlayerAndWorker,
    WorkerThreadIsNamedAfterThePlayer, RecordThenReplayGivesBackWhatWasWritten);

// ---------------------------------------------------------------------------------------------
// A record worker on a generated record, with what it emitted.
template <class Form>
class RecordWorkerForm : public ::testing::Test {
protected:
    using Worker = typename Form::Worker;
    using AbstractWorker = typename Form::AbstractWorker;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("show.lumivex");
        record.write(path.toStdString());
        QObject::connect(&this->worker, &AbstractWorker::recordEntryAvailable,
            [this](const typename Form::EntryPtr& e) { entries.push_back(e); });
        collectErrors(worker, errors);
        QObject::connect(&this->worker, &AbstractPacedWorker::finishRead, [this] { ++finished; });
    }

    // Left to the tests instead of SetUp, so that they can connect further signals or rewrite the
    // record file before it is read.
    bool open()
    {
        this->worker.setSource(path);
        return this->worker.open();
    }

    std::vector<std::uint64_t> times() const { return relativeTimes(entries); }

    QTemporaryDir dir;
    QString path;
    GeneratedRecord record;
    PlayerClock clock{1000};
    Worker worker;
    std::vector<typename Form::EntryPtr> entries;
    Errors errors;
    int finished = 0;
};

TYPED_TEST_SUITE_P(RecordWorkerForm);

TYPED_TEST_P(RecordWorkerForm, OpenAnnouncesMetasThenOneEntryOfFramesOnly)
{
    using Base = typename TypeParam::AbstractWorker;
    // All the signals append to one list, which is how their order relative to each other can be
    // checked and not just their number.
    std::vector<std::string> order;
    QObject::connect(&this->worker, &Base::devicesAvailable, [&](const DevicePtrs& d) {
        order.push_back("devices " + std::to_string(d.size()));
    });
    QObject::connect(&this->worker, &Base::uwbTagsAvailable,
        [&](const UwbTagMetas& t) { order.push_back("tags " + std::to_string(t.size())); });
    std::vector<std::string> expected{"devices 1", "tags 1"};
    // The condition depends on the form, so the branch is discarded at compile time for a library
    // without these signals and need not compile there.
    if constexpr (TypeParam::REPLAYS_UWB_INFRASTRUCTURE) {
        QObject::connect(&this->worker, &Base::uwbSystemsAvailable,
            [&](const std::vector<bapi::lumivexio::v1::UwbSystemMetaT>& s) { order.push_back("systems " + std::to_string(s.size())); });
        QObject::connect(&this->worker, &Base::uwbAnchorsAvailable,
            [&](const std::vector<bapi::lumivexio::v1::UwbAnchorMetaT>& a) { order.push_back("anchors " + std::to_string(a.size())); });
        expected.insert(expected.end(), {"systems 1", "anchors 1"});
    }
    expected.push_back("entry");
    QObject::connect(&this->worker, &Base::recordEntryAvailable,
        [&](const typename TypeParam::EntryPtr&) { order.push_back("entry"); });

    ASSERT_TRUE(this->open());
    EXPECT_EQ(order, expected);
    ASSERT_EQ(this->entries.size(), 1u);
    EXPECT_EQ(this->entries[0]->cameraFrames.size(), this->record.cameras);
    EXPECT_TRUE(this->entries[0]->imuBeacons.empty());
    EXPECT_TRUE(this->entries[0]->uwbTagMeasures.empty());
    if constexpr (TypeParam::REPLAYS_UWB_INFRASTRUCTURE) {
        EXPECT_TRUE(this->entries[0]->debugReports.empty());
    }
    EXPECT_EQ(this->worker.duration(), this->record.durationMs);
    EXPECT_EQ(this->worker.position(), 0);
    // The period is already known after open, before a second entry has been emitted.
    EXPECT_EQ(this->worker.period(), this->record.intervalMs);
    EXPECT_EQ(this->worker.sourceSize(), std::uint64_t(QFileInfo(this->path).size()));
}

TYPED_TEST_P(RecordWorkerForm, BudgetsEmitEveryEntryTheyCoverAndReturnTheRest)
{
    struct Case {
        std::uint64_t budget;
        std::vector<std::uint64_t> emitted;
        std::uint64_t left;
    };
    // Entries every 10 ms; each call starts where the previous one stopped.
    const std::vector<Case> cases{{5, {}, 5}, {10, {10}, 0}, {32, {20, 30, 40}, 2}, {9, {}, 9}};
    ASSERT_TRUE(this->open());
    ASSERT_TRUE(this->worker.play());
    // The remainder is returned, not kept by the worker: after 5 is handed back, a budget of 10
    // emits entry 10 and leaves 0, where a kept remainder would have left 5. The second argument
    // is the wall time allowed, and since the clock stands still here it never runs out.
    for (const auto& c : cases) {
        this->entries.clear();
        EXPECT_EQ(this->worker.readFramesFor(c.budget, 1000), c.left) << c.budget;
        EXPECT_EQ(this->times(), c.emitted) << c.budget;
    }
    EXPECT_EQ(this->worker.position(), 40);
}

TYPED_TEST_P(RecordWorkerForm, PlaybackEntriesCarryBeaconsTagsAndOnlyElikoReports)
{
    ASSERT_TRUE(this->open());
    ASSERT_TRUE(this->worker.play());
    this->entries.clear();
    // A budget of one interval yields exactly the entry with index 1, hence the values of 1.0
    // below. Unlike the entry emitted by open, it carries beacons and measures beside the frames.
    this->worker.readFramesFor(10, 1000);
    ASSERT_EQ(this->entries.size(), 1u);
    const auto& e = *this->entries[0];
    EXPECT_EQ(e.timestamp, this->record.timestampOf(1));
    EXPECT_EQ(e.cameraFrames.size(), this->record.cameras);
    ASSERT_EQ(e.imuBeacons.size(), 1u);
    EXPECT_EQ(e.imuBeacons[0]->accelerometer->x(), 1.0);
    ASSERT_EQ(e.uwbTagMeasures.size(), 1u);
    EXPECT_EQ(e.uwbTagMeasures[0].position->y(), 1.0);
    if constexpr (TypeParam::REPLAYS_UWB_INFRASTRUCTURE) {
        ASSERT_EQ(e.debugReports.size(), 1u);
        EXPECT_EQ(e.debugReports[0].type, "eliko-report");
        EXPECT_TRUE(e.uwbAnchorMeasures.empty());
    }
}

TYPED_TEST_P(RecordWorkerForm, TicksReadScaledWallTimeAndCarryTheRemainder)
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
    // Each speed gets a worker of its own, so no remainder passes from one case to the next. At
    // speed 1 the ticks leave 6, 2 and 8 ms over; at speed 2 they leave 2 and 4.
    for (const auto& c : cases) {
        typename TypeParam::Worker paced;
        std::vector<std::uint64_t> emitted;
        QObject::connect(&paced, &TypeParam::AbstractWorker::recordEntryAvailable,
            [&](const typename TypeParam::EntryPtr& e) { emitted.push_back(e->relativeTimestamp); });
        paced.setSource(this->path);
        paced.setSpeed(c.speed);
        ASSERT_TRUE(paced.open());
        ASSERT_TRUE(paced.play());
        for (const auto& expected : c.perTick) {
            // Clears per tick, which also drops the entry emitted by open before the first one.
            emitted.clear();
            this->clock.advance(16);
            paced.readTick();
            EXPECT_EQ(emitted, expected) << c.speed;
        }
    }
}

TYPED_TEST_P(RecordWorkerForm, LateTickSkipsTheRestOfItsBudgetWithoutEmitting)
{
    ASSERT_TRUE(this->open());
    ASSERT_TRUE(this->worker.play());
    this->entries.clear();
    // The first read of the tick takes longer than the tick's wall time.
    QObject::connect(&this->worker, &TypeParam::AbstractWorker::recordEntryAvailable, [this] { this->clock.advance(20); });
    // Entry 10 is emitted and its handler moves the clock by 20 ms, more than the 16 allowed. The
    // entries at 20, 30 and 40 are then passed over silently: the position still reaches 40 and 45
    // - 40 = 5 is returned, so playback keeps up with time by losing entries instead of falling
    // behind.
    EXPECT_EQ(this->worker.readFramesFor(45, 16), 5u);
    EXPECT_EQ(this->times(), (std::vector<std::uint64_t>{10}));
    EXPECT_EQ(this->worker.position(), 40);
}

TYPED_TEST_P(RecordWorkerForm, SeeksCoalesceAndEmitOneEntryOfFrames)
{
    ASSERT_TRUE(this->open());
    this->entries.clear();
    // Three requests before the queue runs count as one, and the last one wins; 30 and 70 are
    // never emitted.
    this->worker.asyncSeek(30);
    this->worker.asyncSeek(70);
    this->worker.asyncSeek(50);
    common::testing::runQueued();
    EXPECT_EQ(this->times(), (std::vector<std::uint64_t>{50}));
    EXPECT_EQ(this->worker.position(), 50);
    EXPECT_TRUE(this->entries[0]->imuBeacons.empty());

    this->entries.clear();
    // Seeking to the current position succeeds but emits nothing, so a caller cannot use it to get
    // the same entry again.
    EXPECT_TRUE(this->worker.seek(50));
    EXPECT_TRUE(this->entries.empty());
    EXPECT_FALSE(this->worker.seek(-1));
    EXPECT_EQ(this->worker.position(), 50);
}

TYPED_TEST_P(RecordWorkerForm, CompleteSeekBorrowsFramesOfLaterEntries)
{
    // Camera 2 records every 30 ms only: at 10 ms a complete seek borrows its frame of 30 ms.
    this->record.lastCameraEvery = 3;
    // Replaces the file from SetUp, and has to happen before open reads it.
    this->record.write(this->path.toStdString());
    ASSERT_TRUE(this->open());
    for (const bool complete : {false, true}) {
        // Moves away from 10 first, since a seek to the position already held emits nothing and
        // the second round would find no entry. The clear comes after it to drop what this seek
        // itself emits.
        this->worker.seek(0);
        this->worker.setTryFetchCompleteFrame(complete);
        this->entries.clear();
        this->worker.asyncSeek(10);
        common::testing::runQueued();
        ASSERT_EQ(this->entries.size(), 1u);
        EXPECT_EQ(this->entries[0]->cameraFrames.size(), complete ? 2u : 1u) << complete;
    }
}

TYPED_TEST_P(RecordWorkerForm, EndOfRecordStopsOrLoops)
{
    ASSERT_TRUE(this->open());
    ASSERT_TRUE(this->worker.play());
    // The budget exceeds the 100 ms record, so playback hits the end, stops and returns to 0.
    this->worker.readFramesFor(1000, 1000);
    EXPECT_FALSE(this->worker.isPlaying());
    EXPECT_EQ(this->worker.position(), 0);
    EXPECT_EQ(this->finished, 1);

    this->worker.setLoop(true);
    ASSERT_TRUE(this->worker.play());
    // Exactly the length of the record: with loop on, the worker wraps to 0 and keeps playing. The
    // next 10 ms emit entry 10 as on a first pass, and finishRead is not emitted for a wrap, so
    // the count stays at 1.
    this->worker.readFramesFor(100, 1000);
    EXPECT_TRUE(this->worker.isPlaying());
    EXPECT_EQ(this->worker.position(), 0);
    this->entries.clear();
    this->worker.readFramesFor(10, 1000);
    EXPECT_EQ(this->times(), (std::vector<std::uint64_t>{10}));
    EXPECT_EQ(this->finished, 1);
}

TYPED_TEST_P(RecordWorkerForm, BackwardPlayFromTheStartRewindsToTheEnd)
{
    ASSERT_TRUE(this->open());
    this->worker.setBackwardPlay(true);
    // Cleared before play, so that the entry at 100 counts whether play or the first read emits
    // it.
    this->entries.clear();
    ASSERT_TRUE(this->worker.play());
    // Nothing lies before position 0, so play jumps to the end first. From there 30 ms cover the
    // entries at 90, 80 and 70 with nothing left over, and the period stays positive although time
    // runs backward.
    EXPECT_EQ(this->worker.position(), this->record.durationMs);
    EXPECT_EQ(this->worker.period(), this->record.intervalMs);
    EXPECT_TRUE(this->worker.isPlaying());
    EXPECT_EQ(this->worker.readFramesFor(30, 1000), 0u);
    EXPECT_EQ(this->times(), (std::vector<std::uint64_t>{100, 90, 80, 70}));
}

TYPED_TEST_P(RecordWorkerForm, HeldFramesAreNeverReused)
{
    this->record.cameras = 4;
    this->record.durationMs = 400; // more frames than the pool holds
    this->record.write(this->path.toStdString());
    ASSERT_TRUE(this->open());
    ASSERT_TRUE(this->worker.play());
    // This copy of the shared pointer keeps the first entry and its frames alive after the vector
    // is cleared, as a consumer still using them would.
    const auto held = this->entries.front();
    // Copies of the bytes, because comparing the held frames with themselves would not reveal that
    // their buffers had been overwritten.
    std::vector<std::vector<std::uint8_t>> before;
    for (const auto& frame : held->cameraFrames)
        before.push_back(frame->data);
    this->entries.clear();
    // The budget covers the whole record, and the large wall time keeps any entry from being
    // skipped. As the entry from open was cleared, entries[i] is the record's entry i + 1, which
    // the last check relies on.
    this->worker.readFramesFor(400, 100000);
    for (std::size_t i = 0; i < held->cameraFrames.size(); ++i)
        EXPECT_EQ(held->cameraFrames[i]->data, before[i]);
    for (const auto& e : this->entries)
        for (const auto& frame : e->cameraFrames)
            for (const auto& mine : held->cameraFrames)
                EXPECT_NE(frame.get(), mine.get());
    // Released frames come back with their contents read anew.
    for (std::size_t i = 0; i < this->entries.size(); ++i)
        for (const auto& frame : this->entries[i]->cameraFrames)
            EXPECT_EQ(frame->data, this->record.frame(int(i) + 1, frame->uid->camera_uid()).data);
}

TYPED_TEST_P(RecordWorkerForm, UnreadableFilesReportAndClose)
{
    struct Case {
        const char* name;
        QByteArray content; // absent file when null
        const char* text;
    };
    // Empty and seven-byte files fail on their size. The 200 bytes of garbage are long enough for
    // that check but are no record, and end in the same message as a missing file.
    const std::vector<Case> cases{{"Empty", QByteArray(""), "File is too small to contain valid data"},
        {"SevenBytes", QByteArray(7, 'x'), "File is too small to contain valid data"},
        {"Missing", QByteArray(), "Fail open file : "}, {"Garbage", QByteArray(200, 'x'), "Fail open file : "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder per case, so that a file written by an earlier case cannot stand in for the
        // missing one.
        QTemporaryDir folder;
        const auto file = folder.filePath("bad.lumivex");
        writeBytes(file, c.content);
        typename TypeParam::Worker reader;
        Errors reported;
        collectErrors(reader, reported);
        reader.setSource(file);
        EXPECT_FALSE(reader.open());
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_EQ(reported[0].first, 2);
        // Compares the beginning alone, as the text may go on after the prefix. The size must read
        // 0 after a failure, even where the file has bytes.
        EXPECT_TRUE(reported[0].second.startsWith(QString::fromUtf8(c.text))) << reported[0].second.toStdString();
        EXPECT_FALSE(reader.isOpen());
        EXPECT_EQ(reader.sourceSize(), 0u);
    }
}

REGISTER_TYPED_TEST_SUITE_P(RecordWorkerForm, OpenAnnouncesMetasThenOneEntryOfFramesOnly,
    BudgetsEmitEveryEntryTheyCoverAndReturnTheRest, PlaybackEntriesCarryBeaconsTagsAndOnlyElikoReports,
    TicksReadScaledWallTimeAndCarryTheRemainder, LateTickSkipsTheRestOfItsBudgetWithoutEmitting,
    SeeksCoalesceAndEmitOneEntryOfFrames, CompleteSeekBorrowsFramesOfLaterEntries, EndOfRecordStopsOrLoops,
    BackwardPlayFromTheStartRewindsToTheEnd, HeldFramesAreNeverReused, UnreadableFilesReportAndClose);

// ---------------------------------------------------------------------------------------------
namespace adapter {

namespace v1 = bapi::lumivexio::v1;

// The name is derived from the uid, so a live device that was updated can be recognised: "rec1" on
// live uid 5 shows that recorded device 1 was applied to it. A uid of 0 together with deprecatedId
// stands for a recording that is identified by the old id.
inline v1::DeviceT recordedDevice(std::uint32_t uid, const std::string& serial, std::uint8_t deprecatedId = 0)
{
    v1::DeviceT device;
    device.uid = uid;
    device.id_deprecated = deprecatedId;
    device.serial = serial;
    device.name = "rec" + std::to_string(uid);
    device.cameras.push_back(std::make_unique<v1::CameraT>());
    device.cameras.back()->uid = 1;
    return device;
}

inline std::shared_ptr<v1::CameraFrameT> recordedFrame(
    std::uint32_t deviceUid, std::uint32_t cameraUid, std::size_t bytes = 100)
{
    auto frame = std::make_shared<v1::CameraFrameT>();
    frame->data.assign(bytes, 7);
    frame->configuration = std::make_unique<v1::CameraFrameConfigurationT>();
    frame->configuration->resolution = std::make_unique<v1::ImageResolution>(10u, 10u);
    // The arguments run frame, camera, device, the reverse of this function's own order. The fixed
    // frame id of 1 is what the device frame's id is compared with later.
    frame->uid = std::make_unique<v1::FrameUid>(1u, cameraUid, deviceUid);
    return frame;
}

// Entry cannot be deduced and must be named by the caller. The frame pointers are moved in, so the
// entry shares the caller's frame objects, on which the test for delivery without a copy depends.
template <class Entry>
std::shared_ptr<const Entry> entryOf(std::vector<std::shared_ptr<v1::CameraFrameT>> frames)
{
    auto entry = std::make_shared<Entry>();
    entry->cameraFrames = std::move(frames);
    return entry;
}

using Mapping = std::map<std::uint32_t, std::uint32_t>;

// A sorted map makes the comparison independent of the order in which the adapter lists its pairs.
inline Mapping mappingOf(const AbstractPlayerToDevicesAdapter& adapter)
{
    const auto pairs = adapter.getLoadedToListUid();
    return {pairs.begin(), pairs.end()};
}

inline std::vector<std::uint32_t> uidsOf(const DeviceList& list)
{
    std::vector<std::uint32_t> uids;
    for (const auto& row : list.rows())
        uids.push_back(row.uid);
    return uids;
}

} // namespace adapter

// A list holding live devices of serial "A" (uid 5) and "B" (uid 7) and one without serial.
template <class Form>
class AdapterForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        list.insert(5, [](Device* d) { d->setSerial("A"); });
        list.insert(7, [](Device* d) { d->setSerial("B"); });
        // Lets the tests show that an empty recorded serial is not matched with an empty live one.
        list.insert(9, [](Device*) {});
        adapter.setDevices(&list);
    }

    // Takes pointers because the elements of an initializer list are const and could not be moved
    // from. The devices' contents are moved out, so the caller must not use them again.
    void load(std::initializer_list<bapi::lumivexio::v1::DeviceT*> recorded)
    {
        DevicePtrs devices;
        for (auto* d : recorded)
            devices.push_back(std::make_shared<bapi::lumivexio::v1::DeviceT>(std::move(*d)));
        adapter.onDevicesAvailable(devices);
    }

    void replay(std::vector<std::shared_ptr<bapi::lumivexio::v1::CameraFrameT>> frames)
    {
        adapter.onRecordEntryAvailable(adapter::entryOf<typename Form::Entry>(std::move(frames)));
    }

    // Declared before the adapter that is given its address, and so destroyed after it.
    DeviceList list;
    typename Form::Adapter adapter;
};

TYPED_TEST_SUITE_P(AdapterForm);

TYPED_TEST_P(AdapterForm, RecordedDevicesUpdateBySerialOrAreAppendedAndErased)
{
    using namespace adapter;
    // uidsOpen is the list after the devices were loaded, uidsClosed the list after the player
    // closed.
    struct Case {
        const char* name;
        bool allowInsert;
        bool allowErase;
        Mapping mapped;
        std::vector<std::uint32_t> uidsOpen;
        std::vector<std::uint32_t> uidsClosed;
    };
    // Recorded: 1 "A", 2 "B", 3 "C", uid 0 with old id 4 "D", 6 with no serial (which matches
    // nothing, not even the live device without serial); appended ones take the free uids.
    const std::vector<Case> cases{
        {"InsertErase", true, true, {{1, 5}, {2, 7}, {3, 1}, {4, 2}, {6, 3}}, {1, 2, 3, 5, 7, 9}, {5, 7, 9}},
        {"NoInsert", false, true, {{1, 5}, {2, 7}}, {5, 7, 9}, {5, 7, 9}},
        {"NoErase", true, false, {{1, 5}, {2, 7}, {3, 1}, {4, 2}, {6, 3}}, {1, 2, 3, 5, 7, 9}, {1, 2, 3, 5, 7, 9}},
    };
    for (const auto& c : cases) {
        // Loading changes the list, so each case works on a copy of the fixture's uids and
        // serials.
        DeviceList fresh;
        for (const auto& row : this->list.rows())
            fresh.insert(row.uid, [&](Device* d) { d->setSerial(row.item->serial()); });
        typename TypeParam::Adapter a;
        a.setDevices(&fresh);
        a.setAllowInsert(c.allowInsert);
        a.setAllowErase(c.allowErase);
        auto d1 = recordedDevice(1, "A"), d2 = recordedDevice(2, "B"), d3 = recordedDevice(3, "C"),
             d4 = recordedDevice(0, "D", 4), d6 = recordedDevice(6, "");
        DevicePtrs devices;
        for (auto* d : {&d1, &d2, &d3, &d4, &d6})
            devices.push_back(std::make_shared<v1::DeviceT>(std::move(*d)));
        a.onDevicesAvailable(devices);
        // "A" and "B" keep live uids 5 and 7, while 3, the old id 4 and 6 take the free uids 1, 2
        // and 3 in turn. Without insertion those three get no mapping at all.
        EXPECT_EQ(mappingOf(a), c.mapped) << c.name;
        EXPECT_EQ(uidsOf(fresh), c.uidsOpen) << c.name;
        EXPECT_EQ(fresh.item(5)->name(), "rec1") << c.name;
        EXPECT_EQ(fresh.item(5)->cameras()->count(), 1) << c.name;

        // Closing removes just the appended devices 1, 2 and 3; the live ones stay even though the
        // recording updated them. Where erasing is not allowed, the appended devices and the
        // mapping both remain.
        a.onPlayerClosed();
        EXPECT_EQ(uidsOf(fresh), c.uidsClosed) << c.name;
        EXPECT_EQ(a.getLoadedToListUid().empty(), c.allowErase) << c.name;
    }
}

TYPED_TEST_P(AdapterForm, FramesReachTheirCameraWithoutCopy)
{
    auto recorded = adapter::recordedDevice(1, "A");
    this->load({&recorded});
    auto* device = this->list.item(5);
    device->setInPlayback(true);
    std::vector<net::SharedDeviceFrame> deviceFrames;
    QObject::connect(
        device, &IDevice::deviceFrameReceived, [&](const net::SharedDeviceFrame& f) { deviceFrames.push_back(f); });
    // Held here so that its data address can be compared: equal pointers prove that the camera
    // shows the recorded buffer itself, where equal bytes would also pass for a copy.
    const auto frame = adapter::recordedFrame(1, 1);
    this->replay({frame});
    auto* camera = device->cameras()->item(1);
    ASSERT_NE(camera->frame(), nullptr);
    EXPECT_EQ(camera->frame()->buffer(), frame->data.data());
    EXPECT_EQ(camera->frame()->length(), 100u);
    // The device in playback hears the recorded device frame first.
    ASSERT_FALSE(deviceFrames.empty());
    EXPECT_EQ(deviceFrames[0]->id(), 1u);
    EXPECT_EQ(deviceFrames[0]->getPtr(1), camera->frame().get());
}

TYPED_TEST_P(AdapterForm, FramesOfUnmappedDevicesAreDroppedWithOneWarningEach)
{
    using adapter::recordedFrame;
    common::testing::LogCapture<Logger> warnings;
    auto recorded = adapter::recordedDevice(1, "A");
    this->load({&recorded});
    // Device 2 maps to nothing; device 1 mapped once to a uid the list no longer holds.
    this->replay({recordedFrame(2, 1), recordedFrame(2, 1)});
    // Removes the live device behind the adapter's back, so its mapping from 1 to 5 now leads
    // nowhere.
    this->list.eraseImpl(5);
    this->replay({recordedFrame(1, 1), recordedFrame(1, 1)});
    // Four frames were dropped but two recorded devices were affected, so two warnings are
    // expected. Warning per frame would flood the log during playback.
    EXPECT_EQ(warnings.count("warning Drop replayed frames of recorded device"), 2);
    for (const auto& row : this->list.rows())
        for (const auto& camera : row.item->cameras()->rows())
            EXPECT_EQ(camera.item->frame(), nullptr);
}

// Joined to its library's player: opening a record appends its device and shows its frames,
// closing erases it again.
TYPED_TEST_P(AdapterForm, FollowsItsPlayerFromOpenToClose)
{
    QTemporaryDir dir;
    const auto path = dir.filePath("show.lumivex");
    GeneratedRecord record;
    record.write(path.toStdString());
    typename TypeParam::Player player;
    EXPECT_TRUE(this->adapter.setPlayer(&player));
    // Setting the player that is already set reports false.
    EXPECT_FALSE(this->adapter.setPlayer(&player));
    ASSERT_TRUE(player.open(path));
    ASSERT_TRUE(common::testing::waitFor([&] { return player.duration() == record.durationMs; }));
    // A mapping of 0 means that the recorded device has no live counterpart, so 0 cannot serve as
    // the uid of a live device.
    const auto live = this->adapter.getDeviceUidMapping(GeneratedRecord::DEVICE_UID);
    ASSERT_NE(live, 0u);
    auto* device = this->list.item(live);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->serial(), QString::fromStdString(record.serial));
    for (std::uint32_t c = 1; c <= record.cameras; ++c) {
        ASSERT_NE(device->cameras()->item(c), nullptr) << c;
        ASSERT_NE(device->cameras()->item(c)->frame(), nullptr) << c;
    }
    // Erasing must be done when stop returns, as the list and the mapping are checked without
    // waiting.
    player.stop();
    EXPECT_EQ(this->list.item(live), nullptr);
    EXPECT_EQ(this->adapter.getDeviceUidMapping(GeneratedRecord::DEVICE_UID), 0u);
}

REGISTER_TYPED_TEST_SUITE_P(AdapterForm, RecordedDevicesUpdateBySerialOrAreAppendedAndErased,
    FramesReachTheirCameraWithoutCopy, FramesOfUnmappedDevicesAreDroppedWithOneWarningEach,
    FollowsItsPlayerFromOpenToClose);

} // namespace lumivex::test
