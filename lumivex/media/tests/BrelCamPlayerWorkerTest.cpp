/*
 * Runs the playback worker on small captures written to disk and checks what it opens, refuses,
 * emits and reports. The fixture writes a capture, opens it and records the worker's signals;
 * tests then drive the worker by hand through ticks, steps and seeks. Positions are milliseconds
 * from the start of the common span, so timestamp and position differ by firstTimestamp. The two
 * bytes of a frame name its camera and chunk, which lets a test tell the chunk shown from the time
 * stamped on it.
 */
#include "lumivex/media/BrelCamPlayerWorker.h"
#include "lumivex/media/tests/RawCaptureFiles.h"

#include "common/testing/LogCapture.h"
#include "lumivex/Logger.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace lumivex {
namespace {

using test::CaptureCamera;
using test::evenTimestamps;

// The pixels of a frame: {camera uid, chunk index}.
std::pair<int, int> chunkOf(const net::Frame& frame) { return {frame.buffer()[0], frame.buffer()[1]}; }

// A worker on a capture written into a fresh folder, with what it emitted.
class BrelCamPlayerWorkerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // These connections have no receiver object and therefore run directly in the emitting
        // call, so a test can read the lists as soon as the worker returns.
        QObject::connect(&worker, &BrelCamPlayerWorker::framesAvailable,
            [this](const RawCaptureFrames& frames) { emitted.push_back(frames); });
        QObject::connect(&worker, &IPlayer::error,
            [this](int code, const QString& text) { errors.push_back({code, text}); });
        QObject::connect(&worker, &AbstractPlayerWorker::finishRead, [this] { ++finished; });
    }

    // Returns the worker's own result, so tests can require success; the loop flag and other
    // settings stay as the caller left them.
    bool open(const std::vector<CaptureCamera>& cameras)
    {
        path = test::writeCapture(dir.path(), cameras);
        worker.setSource(path);
        return worker.open();
    }

    // Master "left" every 33 ms from 1000 over six chunks: the span is 1033 to 1165.
    bool openEven(bool loop = false)
    {
        worker.setLoop(loop);
        return open({{"left", 1, "Master", evenTimestamps(1000, 6, 33)}});
    }

    // Chunks of the latest emission, in the order of its frames. Something must have been emitted
    // before, since back() needs a nonempty list.
    std::vector<std::pair<int, int>> lastChunks() const
    {
        std::vector<std::pair<int, int>> chunks;
        for (const auto& frame : emitted.back())
            chunks.push_back(chunkOf(*frame));
        return chunks;
    }

    // Declared before the worker, so it is capturing when the worker is built and still there when
    // it is destroyed.
    common::testing::LogCapture<Logger> log;
    QTemporaryDir dir;
    QString path;
    BrelCamPlayerWorker worker;
    std::vector<RawCaptureFrames> emitted;
    std::vector<std::pair<int, QString>> errors;
    int finished = 0;
};

// The span starts at the latest second timestamp, the larger of 1033 and 1040, and ends at the
// earliest last one, the smaller of 1165 and 1130, which gives the duration 90. The period of 33
// comes from the master. Opening already emits one frame per camera, before any play or seek.
TEST_F(BrelCamPlayerWorkerTest, OpenSpansTheLatestStartToTheEarliestEndAndEmitsEveryCamerasFrame)
{
    ASSERT_TRUE(open({{"left", 1, "Master", {1000, 1033, 1066, 1099, 1132, 1165}, 5},
        {"right", 2, "Slave", {990, 1040, 1070, 1095, 1130}}}));
    EXPECT_TRUE(worker.isOpen());
    EXPECT_EQ(worker.capture().firstTimestamp(), 1040u);
    EXPECT_EQ(worker.capture().lastTimestamp(), 1130u) << "trailing bytes are no chunk";
    EXPECT_EQ(worker.duration(), 90);
    EXPECT_EQ(worker.period(), 33);
    EXPECT_EQ(worker.position(), 0);
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(emitted.size(), 1u);
    ASSERT_EQ(emitted[0].size(), 2u);
    EXPECT_EQ(lastChunks(), (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}}));
    const net::Frame& frame = *emitted[0][1];
    EXPECT_EQ(frame.cameraUid, 2u);
    EXPECT_EQ(frame.timestamp, 1040u);
    EXPECT_EQ(frame.length(), 2u);
    EXPECT_EQ(frame.width, 2u);
    EXPECT_EQ(frame.height, 1u);
    EXPECT_EQ(frame.pixelDepth, 8);
    EXPECT_TRUE(log.contains("Successfully opened brelcam playback file"));
}

TEST_F(BrelCamPlayerWorkerTest, RefusedCapturesReportTheirErrorAndStayClosed)
{
    using Cameras = std::vector<CaptureCamera>;
    // One way to spoil a valid capture: cameras changes the description before it is written,
    // files changes the folder afterwards. Code 0 means that open fails with a log line but
    // without an error signal.
    struct Case {
        const char* name;
        std::function<void(Cameras&)> cameras;
        std::function<void(const QString& folder)> files;
        int code;
        QString reason; // "%1" stands for the description's path
        const char* logLine;
    };
    // Generic, so the same no-op fits both function types.
    const auto keep = [](auto&&) {};
    const QString badCamera = QStringLiteral("Camera left has no valid resolution or pixel depth in %1");
    // Two cases depend on their numbers. With right at 1, 1200, 1300 the span would start at 1200
    // but end at left's 1165. With a master at 1000, 1033, 1033, 1066 the first gap is a valid 33
    // and the next is 0, so looking at the first two chunks alone would not refuse it.
    const std::vector<Case> cases{
        {"no description", keep, [](const QString& folder) { QFile::remove(folder + "/capture.json"); }, 2,
            "Fail open file : %1", "Fail to open file"},
        {"not json", keep,
            [](const QString& folder) {
                QFile file(folder + "/capture.json");
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write("{\"cameras\": [");
            },
            4, "Fail to parse json from %1 :", "Fail to open device from json file"},
        {"no resolution", [](Cameras& c) { c[0].resolution.clear(); }, keep, 4, badCamera,
            "Fail to open device from json file"},
        {"resolution too large", [](Cameras& c) { c[0].resolution = R"({"width": 16385, "height": 1})"; }, keep, 4,
            badCamera, "Fail to open device from json file"},
        {"12-bit pixels", [](Cameras& c) { c[0].pixelDepth = 12; }, keep, 4, badCamera,
            "Fail to open device from json file"},
        {"no frame file", keep, [](const QString& folder) { QFile::remove(folder + "/left.raw"); }, 6,
            "No frame files availables", "Fail to open frames files"},
        {"name with a path", [](Cameras& c) { c[0].name = "../left"; }, keep, 6, "No frame files availables",
            "Fail to open frames files"},
        {"a single chunk", [](Cameras& c) { c[0].timestamps = {1000}; }, keep, 3,
            "Read camera left with timestamp null", "Fail to fetch duration of files"},
        {"null second timestamp", [](Cameras& c) { c[0].timestamps = {1000, 0, 1066}; }, keep, 3,
            "Read camera left with timestamp null", "Fail to fetch duration of files"},
        {"null last timestamp", [](Cameras& c) { c[0].timestamps = {1000, 1033, 0}; }, keep, 3,
            "Read camera left with timestamp null", "Fail to fetch duration of files"},
        {"span ends before it starts", [](Cameras& c) { c.push_back({"right", 2, "Slave", {1, 1200, 1300}}); },
            keep, 0, {}, "Fail to fetch duration of files"},
        {"no master", [](Cameras& c) { c[0].role = "Slave"; }, keep, 0, {}, "Fail to fetch period from file"},
        {"master period not increasing", [](Cameras& c) { c[0].timestamps = {1000, 1033, 1033, 1066}; }, keep, 3,
            "Period of master cam left is invalid", "Fail to fetch period from file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        Cameras cameras{{"left", 1, "Master", evenTimestamps(1000, 6, 33)}};
        // A valid frame file where a path in a camera name would reach.
        test::writeCapture(folder.path(), cameras);
        ASSERT_TRUE(QDir(folder.path()).mkdir("inner"));
        const QString inner = folder.filePath("inner");
        c.cameras(cameras);
        const QString description = test::writeCapture(inner, cameras);
        c.files(inner);
        // The worker and the log serve all cases in turn, so what the previous one left behind is
        // cleared first. This also shows that a refused capture does not keep the worker from
        // trying another.
        errors.clear();
        log.clear();
        worker.setSource(description);
        EXPECT_FALSE(worker.open());
        EXPECT_FALSE(worker.isOpen());
        EXPECT_TRUE(worker.capture().cameras().empty());
        if (c.code == 0) {
            EXPECT_TRUE(errors.empty());
        } else {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0].first, c.code);
            // Only reasons with a place marker go through arg, which warns when there is none.
            const QString reason = c.reason.contains("%1") ? c.reason.arg(description) : c.reason;
            // Compares the beginning only, because the parser's own text may follow the reason for
            // broken json.
            EXPECT_TRUE(errors[0].second.startsWith(reason)) << errors[0].second.toStdString();
        }
        EXPECT_TRUE(log.contains(c.logLine)) << log.text();
    }
}

// A budget below the period of 33 is returned to be carried on: 16 and 32 move nothing. From 33
// upwards one period is played and the rest is dropped, so 48 returns 0 instead of 15, and 100
// moves a single period although it would cover three.
TEST_F(BrelCamPlayerWorkerTest, ATickBelowOnePeriodCarriesItsBudgetAndALongerOneMovesOnePeriod)
{
    ASSERT_TRUE(openEven());
    EXPECT_EQ(worker.readFramesFor(40, 16), 0u) << "not playing";
    ASSERT_TRUE(worker.play());
    const std::vector<std::tuple<std::uint64_t, std::uint64_t, int>> ticks{
        {16, 16, 0}, {32, 32, 0}, {48, 0, 33}, {33, 0, 66}, {100, 0, 99}};
    for (const auto& [budget, carried, position] : ticks) {
        EXPECT_EQ(worker.readFramesFor(budget, 16), carried) << budget;
        EXPECT_EQ(worker.position(), position) << budget;
    }
    // One emission from opening and three from the ticks that moved.
    EXPECT_EQ(emitted.size(), 4u);
    EXPECT_EQ(lastChunks(), (std::vector<std::pair<int, int>>{{1, 3}}));
    // The frame carries the playback time, 1033 + 99 = 1132, while its pixels are those of chunk
    // 3, written for 1099.
    EXPECT_EQ(emitted.back()[0]->timestamp, 1132u);
}

// Five positions fit the span, 0 to 132 in steps of 33. The step after 132 succeeds with or
// without loop and lands on 0; without loop it also ends playing and signals finishRead once.
TEST_F(BrelCamPlayerWorkerTest, StepsWrapAtBothEndsAndStopWithoutLoop)
{
    for (const bool loop : {false, true}) {
        SCOPED_TRACE(loop);
        finished = 0;
        ASSERT_TRUE(openEven(loop));
        ASSERT_TRUE(worker.play());
        for (int position : {33, 66, 99, 132}) {
            ASSERT_TRUE(worker.readNextFrame());
            EXPECT_EQ(worker.position(), position);
        }
        ASSERT_TRUE(worker.readNextFrame());
        EXPECT_EQ(worker.position(), 0);
        EXPECT_EQ(worker.capture().currentTimestamp(), 1033u);
        EXPECT_EQ(lastChunks(), (std::vector<std::pair<int, int>>{{1, 2}})) << "the chunk within a period";
        EXPECT_EQ(worker.isPlaying(), loop);
        EXPECT_EQ(finished, loop ? 0 : 1);
    }
    // Continues with the capture of the last round, which is still open, looping and playing at
    // position 0.
    worker.setBackwardPlay(true);
    EXPECT_EQ(worker.position(), 132) << "backward play starts from the end";
    ASSERT_TRUE(worker.readNextFrame());
    EXPECT_EQ(worker.position(), 99);
    // Puts playback at the start, so that the next backward step has to wrap.
    ASSERT_TRUE(worker.seek(0));
    ASSERT_TRUE(worker.readNextFrame());
    EXPECT_EQ(worker.position(), 132) << "backward past the start wraps to the end";
    EXPECT_EQ(worker.capture().currentTimestamp(), 1165u);
    EXPECT_TRUE(worker.isPlaying());
}

// The span runs from right's 1043 to left's 1165, so the duration is 122 and a target of 10000 is
// cut to that. A negative target is refused instead.
TEST_F(BrelCamPlayerWorkerTest, SeeksPlaceEveryCameraAndStopAtTheEnd)
{
    ASSERT_TRUE(open({{"left", 1, "Master", evenTimestamps(1000, 6, 33)},
        {"right", 2, "Slave", evenTimestamps(1010, 6, 33)}}));
    // The chunk shown has to lie within one period of the time, not nearest to it. After the seek
    // to 50, the seek to 0 keeps right on chunk 2, written for 1076, although chunk 1 matches 1043
    // exactly; the order of the rows therefore matters.
    const std::vector<std::tuple<int, int, std::uint64_t, std::vector<std::pair<int, int>>>> seeks{
        {50, 50, 1093, {{1, 2}, {2, 2}}},
        {0, 0, 1043, {{1, 2}, {2, 2}}},
        {110, 110, 1153, {{1, 4}, {2, 4}}},
        {10000, 122, 1165, {{1, 4}, {2, 4}}},
    };
    for (const auto& [target, position, now, chunks] : seeks) {
        ASSERT_TRUE(worker.seek(target)) << target;
        EXPECT_EQ(worker.position(), position) << target;
        EXPECT_EQ(worker.capture().currentTimestamp(), now) << target;
        EXPECT_EQ(lastChunks(), chunks) << target;
    }
    EXPECT_FALSE(worker.seek(-1));
    ASSERT_TRUE(worker.play());
    // Seeking to the very end while playing stops playback, unlike a step past the end in loop
    // mode.
    worker.seek(worker.duration());
    EXPECT_FALSE(worker.isPlaying()) << "nothing left to play";
}

// Receivers may keep emitted frames for as long as they like: later reads must not write into
// them.
TEST_F(BrelCamPlayerWorkerTest, HeldFramesAreNeverReusedAndStopClosesTheCapture)
{
    ASSERT_TRUE(openEven(true));
    const RawCaptureFrames held = emitted.front();
    ASSERT_TRUE(worker.play());
    // Five steps make one round of the span, so 40 steps go round eight times, enough to expose a
    // small set of buffers used in rotation.
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(worker.readNextFrame());
    EXPECT_EQ(chunkOf(*held[0]), std::make_pair(1, 1));
    EXPECT_EQ(held[0]->timestamp, 1033u);
    // Stopping also clears the capture's cameras and time, and the same worker can then open a
    // capture again.
    EXPECT_TRUE(worker.stop());
    EXPECT_FALSE(worker.isOpen());
    EXPECT_TRUE(worker.capture().cameras().empty());
    EXPECT_EQ(worker.capture().currentTimestamp(), 0u);
    EXPECT_TRUE(openEven()) << "opens again after a stop";
}

} // namespace
} // namespace lumivex
