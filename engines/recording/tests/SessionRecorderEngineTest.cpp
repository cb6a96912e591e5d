/*
 * Drives the session recorder engine through a show's signals, on a clock moved by hand, and reads
 * the finished files back to check what was written. The fixture connects the engine to a small
 * show; a test then starts it, emits frames and measures, and stops it before reading. Opening and
 * writing are reported back later, so tests that look at the recorder's state wait for it first.
 * Two tests leave the files out: one checks a tag's description directly, the other keeps the
 * frame requests to itself to imitate a writer that has stalled.
 */
#include "engines/recording/SessionRecorderEngine.h"
#include "engines/recording/SessionRecords.h"
#include "engines/recording/tests/SessionRecordSupport.h"

#include "common/testing/LogCapture.h"
#include "common/testing/ManualClock.h"
#include "common/testing/WaitFor.h"
#include "model/show/ImuBeacon.h"
#include "model/Logger.h"
#include "model/show/Show.h"
#include "model/Timestamp.h"
#include "model/show/UwbTag.h"
#include "model/show/UwbTagList.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tesmir {
namespace {

namespace v1 = bapi::lumivexio::v1;
using Clock = common::testing::ManualClock<Timestamp, std::uint64_t>;
using test::makeFrame;

// A timecode that stands still and accepts whatever it is given, so that records stamped with it
// share one time.
class FixedTimecodeClock : public ITimecodeClock {
public:
    explicit FixedTimecodeClock(std::uint64_t ms)
        : _ms(ms)
    {
    }
    bool setTimecode(Timecode*) override { return true; }
    std::uint64_t timecodeMs() override { return _ms; }

private:
    std::uint64_t _ms;
};

// Sends the files to the test's folder and replaces the timecode source; the rest of the engine
// runs as it is.
class TestSessionRecorderEngine : public SessionRecorderEngine {
public:
    explicit TestSessionRecorderEngine(QString folder)
        : SessionRecorderEngine(std::make_unique<FixedTimecodeClock>(TIMECODE_MS))
        , _folder(std::move(folder))
    {
    }
    QString writeLocation() const override { return _folder; }

    // Far from the application clock's 50'000, so a record's time shows which of the two stamped
    // it.
    static constexpr std::uint64_t TIMECODE_MS = 90'000'000;

private:
    QString _folder;
};

TEST(SessionRecordsTest, TagUpdateIntervalsFollowTheShowsRate)
{
    // The interval is 1000 / rate with the fraction cut off: 1000 / 15 = 66.7 gives 66 and 1000 /
    // 7 = 142.9 gives 142. A zero or negative rate gives 0 instead of a division.
    const std::vector<std::pair<double, std::uint32_t>> cases{{15.0, 66}, {0.0, 0}, {-3.0, 0}, {7.0, 142}};
    Show show;
    UwbTag* tag = show.uwbObject()->tags()->insert(1);
    for (const auto& [rate, interval] : cases) {
        show.setElikoUpdateRate(rate);
        const auto meta = tagMeta(*tag, *show.uwbObject(), &show, 0);
        EXPECT_EQ(meta.eliko->update_interval_high, interval) << rate;
        EXPECT_EQ(meta.eliko->update_interval_low, interval) << rate;
        EXPECT_EQ(meta.eliko->distance_filter_length, 4u);
        EXPECT_FALSE(meta.known_measure);
    }
}

// An engine recording into a temporary folder: device 1 connected, device 2 not; tag 1 with a
// serial, tag 2 without; one IMU beacon.
class SessionRecorderEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        auto* devices = show.lumivexDeviceList();
        device1 = devices->insert(1, [](lumivex::Device* d) {
            d->setSerial("S1");
            d->setConnected(true);
        });
        device2 = devices->insert(2, [](lumivex::Device* d) { d->setSerial("S2"); });
        tag1 = show.uwbObject()->tags()->insert(1, [](UwbTag* t) {
            t->setSerial("T1");
            t->setName("Lead");
        });
        tag2 = show.uwbObject()->tags()->insert(2);
        beacon = show.imuBeaconList()->insert(1, [](ImuBeacon* b) { b->setIdentifier(0xA1); });
        test::connectToShow(engine, show);
        // Set before any test calls start(), so recording is already asked for when the engine
        // starts.
        recorder()->setRecording(true);
    }

    SessionRecorder* recorder() { return show.sessionRecorderObject(); }

    void emitFrame(lumivex::Device* device, std::uint32_t frameUid)
    {
        emit device->cameraFrameReceived(makeFrame(device->uid(), 1, frameUid));
    }

    // Every record file of the folder.
    QStringList files() const
    {
        QStringList paths;
        for (const auto& name : QDir(dir.path()).entryList({"*.lumivex"}, QDir::Files, QDir::Name))
            paths << dir.filePath(name);
        return paths;
    }

    // Stops first, because the file can be read as a finished record only after that. A missing
    // file fails the expectation and returns an empty list, so the caller's size check fails
    // instead of front() being called on an empty list.
    std::vector<lumivexio::PlayerRecordEntry> stopAndRead()
    {
        engine.stop();
        EXPECT_EQ(files().size(), 1);
        return files().isEmpty() ? std::vector<lumivexio::PlayerRecordEntry>{} : test::readEntries(files().front());
    }

    // Members are destroyed in reverse order: the engine, built from the folder's path, goes
    // before the show it points to and the folder it writes into.
    Clock clock{50'000};
    QTemporaryDir dir;
    Show show;
    TestSessionRecorderEngine engine{dir.path()};
    lumivex::Device* device1 = nullptr;
    lumivex::Device* device2 = nullptr;
    UwbTag* tag1 = nullptr;
    UwbTag* tag2 = nullptr;
    ImuBeacon* beacon = nullptr;
};

TEST_F(SessionRecorderEngineTest, RecordsDescriptionsThenLiveRecordsOnTheApplicationClock)
{
    engine.start();
    const QString name = recorder()->fileName();
    EXPECT_TRUE(QRegularExpression(R"(^\d{4}-\d\d-\d\dT\d\d-\d\d-\d\d\.lumivex$)").match(name).hasMatch()) << name.toStdString();
    EXPECT_EQ(engine.currentFileName(), dir.path() + "/" + name);
    // start() returns before the file is reported open, hence the wait.
    ASSERT_TRUE(common::testing::waitFor([&] { return recorder()->opened(); }));

    emitFrame(device1, 1);
    emitFrame(device2, 2);
    clock.advance(10);
    // The beacon brings its own time, 49'000, although the clock is at 50'010 by now. Its entry
    // therefore comes first in the file, ahead of the frame emitted before it.
    emit beacon->measureAvailable(49'000);
    clock.advance(10);
    tag1->setConnected(true);
    tag1->setPosition({1, 2, 3});
    emit tag1->measureAvailable();
    // Tag 2 has neither a serial nor a connection: its measure is still recorded, without a
    // position, but no description is written for it.
    emit tag2->measureAvailable();
    clock.advance(10);
    emit show.uwbObject()->debugReportReceived("$report");
    ASSERT_TRUE(common::testing::waitFor([&] { return recorder()->fileSize() > 0; }));
    const auto entries = stopAndRead();
    EXPECT_FALSE(recorder()->opened());

    lumivexio::Player player(engine.currentFileName().toStdString());
    const auto devices = player.readDevices();
    // Device 2 is not connected, so it is not described, and its frame 2 is missing from the
    // entries below.
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices[0].uid, 1u);
    EXPECT_EQ(devices[0].serial, "S1");
    const auto metas = player.readUwbTagMetas();
    ASSERT_EQ(metas.size(), 1u);
    EXPECT_EQ(metas[0].serial, "T1");
    EXPECT_EQ(metas[0].name, "Lead");
    // The fixture sets no update rate, so 66 comes from the show's default.
    EXPECT_EQ(metas[0].eliko->update_interval_high, 66u);

    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].timestamp, 49'000u);
    ASSERT_EQ(entries[0].imuBeacons.size(), 1u);
    EXPECT_EQ(entries[0].imuBeacons[0].mac_address, 0xA1u);
    EXPECT_EQ(entries[1].timestamp, 50'000u);
    ASSERT_EQ(entries[1].cameraFrames.size(), 1u);
    EXPECT_EQ(entries[1].cameraFrames[0].uid->frame_uid(), 1u);
    EXPECT_EQ(entries[1].cameraFrames[0].uid->device_uid(), 1u);
    // The two tag measures came after two steps of 10 ms, 50'000 + 20, and share one entry because
    // the clock did not move between them.
    EXPECT_EQ(entries[2].timestamp, 50'020u);
    ASSERT_EQ(entries[2].uwbTagMeasures.size(), 2u);
    EXPECT_EQ(entries[2].uwbTagMeasures[0].position->z(), 3);
    EXPECT_FALSE(entries[2].uwbTagMeasures[1].position) << "tag 2 is not connected";
    EXPECT_EQ(entries[3].timestamp, 50'030u);
    ASSERT_EQ(entries[3].debugReports.size(), 1u);
    EXPECT_EQ(entries[3].debugReports[0].type, "eliko-report");
    EXPECT_EQ(std::string(entries[3].debugReports[0].payload.begin(), entries[3].debugReports[0].payload.end()), "$report");
}

TEST_F(SessionRecorderEngineTest, WaitsForTheTimecodeAndThenStampsWithIt)
{
    // The recorder is told to follow the timecode, but the timecode is not connected yet. What is
    // emitted until then is dropped, not kept for later.
    show.timecodeObject()->setRecorderEnabled(true);
    show.timecodeObject()->setEnabled(true);
    engine.start();
    emitFrame(device1, 1);
    emit beacon->measureAvailable(1);
    emit show.uwbObject()->debugReportReceived("early");

    show.timecodeObject()->setConnected(true);
    emitFrame(device1, 2);
    emit beacon->measureAvailable(1);
    // Connecting a tag writes nothing by itself; disconnecting writes a measure without a
    // position, which marks where the tag was lost.
    tag1->setConnected(true);
    tag1->setConnected(false);
    const auto entries = stopAndRead();

    lumivexio::Player player(files().front().toStdString());
    EXPECT_TRUE(player.syncWithTimecode());
    EXPECT_EQ(player.readDevices().size(), 1u);
    // The timecode stands still, so the frame, the beacon's measure and the disconnection meet in
    // one entry. The time 1 that the beacon was emitted with is replaced as well.
    ASSERT_EQ(entries.size(), 1u);
    const auto& entry = entries[0];
    EXPECT_EQ(entry.timestamp, TestSessionRecorderEngine::TIMECODE_MS);
    ASSERT_EQ(entry.cameraFrames.size(), 1u);
    EXPECT_EQ(entry.cameraFrames[0].uid->frame_uid(), 2u);
    EXPECT_EQ(entry.cameraFrames[0].timestamp, 1002u) << "the frame's own stamps stay";
    EXPECT_EQ(entry.imuBeacons.size(), 1u);
    EXPECT_TRUE(entry.debugReports.empty());
    ASSERT_EQ(entry.uwbTagMeasures.size(), 1u) << "only the disconnection is a measure";
    EXPECT_FALSE(entry.uwbTagMeasures[0].position);
    EXPECT_FALSE(entry.uwbTagMeasures[0].position_std);
}

TEST_F(SessionRecorderEngineTest, WritesEachFrameOnceAcrossStopsAndRestarts)
{
    // Frame 3 comes while recording is off, 5 while the engine has no devices, and 7 from a device
    // that is not connected; these must be missing. Frames 4 and 6 follow a renewed connection, so
    // a signal connected twice would write them twice.
    engine.start();
    emitFrame(device1, 1);
    engine.stop();
    engine.start();
    emitFrame(device1, 2);
    recorder()->setRecording(false);
    emitFrame(device1, 3);
    recorder()->setRecording(true);
    emitFrame(device1, 4);
    engine.setDevices(nullptr);
    emitFrame(device1, 5);
    engine.setDevices(show.lumivexDeviceList());
    recorder()->setRecording(false);
    recorder()->setRecording(true);
    emitFrame(device1, 6);
    show.lumivexDeviceList()->eraseImpl(1);
    emitFrame(device2, 7);
    engine.stop();

    std::vector<std::uint32_t> written;
    // The number of files is not under test, so the frames of whatever files exist are gathered.
    for (const auto& path : files())
        for (const auto& frame : test::readFrames(path))
            written.push_back(frame.uid->frame_uid());
    // Duplicates are kept on purpose: a frame written twice makes the comparison fail.
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, (std::vector<std::uint32_t>{1, 2, 4, 6}));
}

TEST_F(SessionRecorderEngineTest, AStalledWriterHoldsAtMostEightFramesPerCamera)
{
    common::testing::LogCapture<Logger> log;
    std::vector<SessionRecordEngineWriteFrameRequest> held;
    // The engine is not started; this lambda takes the writer's place. It runs directly within
    // writeFrame, and each copied request keeps its frame in use, which is what counts against the
    // camera's limit.
    QObject::connect(&engine, &SessionRecorderEngine::writeFrameWorker,
        [&](const SessionRecordEngineWriteFrameRequest& request) { held.push_back(request); });
    // Camera 1 gets 8 of its 10 frames through and loses 2. Camera 2 has a limit of its own, so
    // its 3 pass: 8 + 3 = 11 held.
    for (std::uint32_t i = 0; i < 10; ++i)
        engine.writeFrame(1, makeFrame(1, 1, i));
    for (std::uint32_t i = 0; i < 3; ++i)
        engine.writeFrame(1, makeFrame(1, 2, 10 + i));
    EXPECT_EQ(held.size(), 11u);
    EXPECT_EQ(recorder()->droppedFrames(), 2u);
    // Reads the log again at each call, so the count is the current one.
    const auto warnings = [&] {
        const auto lines = log.lines();
        return std::count_if(lines.begin(), lines.end(), [](const auto& l) { return l.find("frames dropped") != l.npos; });
    };
    EXPECT_EQ(warnings(), 1);

    // Letting go of camera 1's two oldest requests frees two places: 20 and 21 are taken, 9 + 2 =
    // 11, and 22 becomes the third drop.
    held.erase(held.begin(), held.begin() + 2);
    engine.writeFrame(1, makeFrame(1, 1, 20));
    engine.writeFrame(1, makeFrame(1, 1, 21));
    engine.writeFrame(1, makeFrame(1, 1, 22));
    EXPECT_EQ(held.size(), 11u);
    EXPECT_EQ(recorder()->droppedFrames(), 3u);
    EXPECT_EQ(warnings(), 1) << "once a second";
    // The same drop is logged again once the interval has passed; until then it is only counted.
    clock.advance(SessionRecorderEngine::DROP_WARNING_INTERVAL_MS);
    engine.writeFrame(1, makeFrame(1, 1, 23));
    EXPECT_EQ(warnings(), 2);
}

} // namespace
} // namespace tesmir
