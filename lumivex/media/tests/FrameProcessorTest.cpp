/*
 * Checks how a processor treats a frame: it looks up the entry for the frame's camera, works only
 * if that entry asks for something, and passes on the result. Work runs inside process() or, if
 * the entry says so, on the thread pool, and results leave through frameAvailable or through a
 * callback given to processWith. Tests of the direct way look at the result right after the call,
 * while pool tests have to wait for it. Entries use uid 3 to match the camera of the helper
 * frames.
 */
#include "lumivex/media/FrameProcessor.h"

#include "common/testing/LogCapture.h"
#include "common/testing/WaitFor.h"
#include "lumivex/Logger.h"
#include "lumivex/media/tests/ProcessingFrames.h"

#include <gtest/gtest.h>

#include <QThread>

#include <opencv2/imgcodecs.hpp>

#include <set>
#include <vector>

namespace lumivex {
namespace {

using common::testing::waitFor;
using testing::Format;
using testing::Type;
using testing::frameOf;
using testing::gradient;
using testing::thermal16;

FrameProcessorSettingsEntry entryFor(std::uint32_t uid, int quality, bool pool = false)
{
    FrameProcessorSettingsEntry entry;
    entry.uid = uid;
    entry.quality = quality;
    entry.useThreadPool = pool;
    return entry;
}

// What a processor emitted, in order, and on which thread.
struct Emitted {
    explicit Emitted(FrameProcessor& processor)
    {
        // No receiver is given, so the lambda runs directly on whichever thread emits, and that is
        // what onThread records for the latest frame. It captures this, so the object must stay in
        // place while frames can still be emitted.
        QObject::connect(&processor, &FrameProcessor::frameAvailable, [this](net::SharedFrame frame) {
            frames.push_back(frame);
            onThread = QThread::currentThread() == qApp->thread();
        });
    }
    std::vector<net::SharedFrame> frames;
    bool onThread = false;
};

TEST(FrameProcessor, compressionFollowsQuality)
{
    struct Case {
        int quality;
        bool compressed;
    };
    // Qualities 0 to 100 ask for JPEG. The values -1 and 101 lie just outside the range and leave
    // the frame uncompressed.
    const Case cases[] = {{-1, false}, {0, true}, {100, true}, {101, false}};
    const auto frame = frameOf(Type::InfraRed, Format::Mono, 8, 32, 16, gradient(32, 16));
    for (const auto& c : cases) {
        const FrameProcessorSettingsEntry entry = entryFor(3, c.quality);
        EXPECT_EQ(FrameProcessor::needCompression(*frame, entry), c.compressed) << c.quality;
        EXPECT_FALSE(FrameProcessor::needProcessing(*frame, entry));
        FrameProcessor processor;
        processor.addSettings(entry);
        Emitted emitted(processor);
        processor.process(frame);
        ASSERT_EQ(emitted.frames.size(), 1u);
        // Compares the shared pointers and not the pixels: an untouched frame is handed on without
        // a copy.
        EXPECT_EQ(emitted.frames[0] == frame, !c.compressed) << "nothing to do: the same frame";
        if (!c.compressed)
            continue;
        const auto& jpeg = *emitted.frames[0];
        EXPECT_EQ(jpeg.format, std::uint8_t(Format::Jpeg));
        EXPECT_EQ(jpeg.pixelDepth, 8);
        EXPECT_EQ(jpeg.cameraUid, frame->cameraUid);
        EXPECT_EQ(jpeg.frameUid, frame->frameUid);
        EXPECT_EQ(jpeg.timestamp, frame->timestamp);
        EXPECT_EQ(jpeg.hostTimestamp, frame->hostTimestamp);
        // Wraps the JPEG bytes in a matrix of one row without copying them. The cast is needed
        // because the constructor takes a non-const pointer, and decoding only reads.
        const cv::Mat decoded = cv::imdecode(cv::Mat(1, int(jpeg.length()), CV_8UC1, const_cast<std::uint8_t*>(jpeg.buffer())),
            cv::IMREAD_GRAYSCALE);
        EXPECT_EQ(decoded.cols, 32);
        EXPECT_EQ(decoded.rows, 16);
    }
}

// A processed frame is described by the image it holds, whatever its source's header said: a
// thermal JPEG whose header claims 136 x 6 around an 8 x 6 image comes out 8 x 6.
TEST(FrameProcessor, processedFramesTakeTheSizeOfTheirImage)
{
    std::vector<std::uint8_t> jpeg;
    ASSERT_TRUE(cv::imencode(".jpg", cv::Mat(6, 8, CV_8UC1, gradient(8, 6).data()), jpeg));
    const auto frame = frameOf(Type::Thermal, Format::Jpeg, 16, 136, 6, jpeg);
    // Quality -1 leaves the decoded image raw and 90 encodes it again, so the size is checked on
    // both ways out.
    for (const int quality : {-1, 90}) {
        SCOPED_TRACE(quality);
        FrameProcessor processor;
        processor.addSettings(entryFor(3, quality));
        Emitted emitted(processor);
        processor.process(frame);
        ASSERT_EQ(emitted.frames.size(), 1u);
        ASSERT_NE(emitted.frames[0], nullptr);
        const net::Frame& processed = *emitted.frames[0];
        EXPECT_EQ(processed.width, 8u);
        EXPECT_EQ(processed.height, 6u);
        // Raw output has one byte per pixel, 8 x 6 = 48. The length of a JPEG depends on the
        // encoder, so it is not checked.
        if (quality < 0) {
            EXPECT_EQ(processed.length(), 48u);
        }
    }
}

TEST(FrameProcessor, framesWithoutEntryOrNeedPassUntouched)
{
    FrameProcessor processor;
    Emitted emitted(processor);
    // No entry exists yet, so this frame passes through. The null frame after it is dropped, which
    // is why two frames are expected in the end and not three.
    const auto thermal = thermal16({1, 2, 3});
    processor.process(thermal);
    processor.process(nullptr);

    FrameProcessorSettingsEntry undistortOnly = entryFor(3, -1);
    // Asking for undistortion is not enough to have this frame processed. The test of image
    // library errors also sets focal lengths and a calibration size on its frame.
    undistortOnly.undistortAlpha = 0.5;
    const auto infrared = frameOf(Type::InfraRed, Format::Mono, 8, 2, 1, std::vector<std::uint8_t> {1, 2});
    processor.addSettings(undistortOnly);
    processor.process(infrared);
    ASSERT_EQ(emitted.frames.size(), 2u);
    EXPECT_EQ(emitted.frames[0], thermal);
    EXPECT_EQ(emitted.frames[1], infrared);

    processor.removeSettings(3);
    EXPECT_EQ(processor.getSettings(3), nullptr);
}

TEST(FrameProcessor, gainControlledFrameComesFromThePool)
{
    FrameProcessor processor;
    FrameProcessorSettingsEntry entry = entryFor(3, -1);
    entry.agcStatic = true;
    processor.addSettings(entry);
    Emitted emitted(processor);
    // The static mapping covers the full 16-bit range, whatever the frame holds: 40000 / 65535 of
    // 255 is 155.6, which gives 156.
    processor.process(thermal16({0, 40000, 65535}));
    ASSERT_EQ(emitted.frames.size(), 1u);
    const auto& mapped = *emitted.frames[0];
    EXPECT_EQ(mapped.format, std::uint8_t(Format::Mono));
    EXPECT_EQ(mapped.pixelDepth, 8);
    ASSERT_EQ(mapped.length(), 3u);
    EXPECT_EQ(mapped.buffer()[1], 156);
    EXPECT_EQ(mapped.width, 3u);
}

TEST(FrameProcessor, settingsAreCopiedIn)
{
    FrameProcessorSettings table;
    table.addSettings(entryFor(3, 50));
    FrameProcessor processor;
    processor.setSettings(table);
    // Both changes come after setSettings, so neither the new quality nor uid 4 may show up in the
    // processor.
    table.getSettings(3)->quality = 7;
    table.addSettings(entryFor(4, 1));
    ASSERT_NE(processor.getSettings(3), nullptr);
    EXPECT_EQ(processor.getSettings(3)->quality, 50);
    EXPECT_EQ(processor.getSettings(4), nullptr);
}

TEST(FrameProcessor, seventeenHeldFramesKeepTheirBytes)
{
    FrameProcessorSettingsEntry entry = entryFor(3, -1);
    entry.agcStatic = true;
    std::vector<net::SharedFrame> held;
    for (std::uint16_t i = 0; i < 17; ++i) {
        // A sample of i * 256 maps to the byte i, for example 4096 to 16, so each frame carries
        // its own number. If a frame still held here were reused, an earlier number would be
        // overwritten.
        held.push_back(FrameProcessor::doProcessAndCompress(thermal16({std::uint16_t(i * 256), 65535}), entry));
        ASSERT_NE(held.back(), nullptr);
    }
    for (std::uint16_t i = 0; i < 17; ++i) {
        ASSERT_EQ(held[i]->length(), 2u);
        EXPECT_EQ(held[i]->buffer()[0], i) << "frame " << i;
        EXPECT_EQ(held[i]->buffer()[1], 255);
    }
    // Notes the addresses while the frames are still held. They are only compared later and never
    // followed, since the frames are given back in between.
    std::set<const net::Frame*> released;
    for (const auto& frame : held)
        released.insert(frame.get());
    held.clear();
    const auto reused = FrameProcessor::doProcessAndCompress(thermal16({0, 65535}), entry);
    EXPECT_EQ(released.count(reused.get()), 1u) << "a released frame is handed out again";
}

TEST(FrameProcessor, nullResultsEmittedSynchronouslyDroppedFromThePool)
{
    // A 16-bit RGB frame cannot become a matrix, yet compression asks for processing.
    const auto broken = frameOf(Type::Visible, Format::Rgb, 16, 2, 1, std::vector<std::uint16_t> {1, 2, 3, 4, 5, 6});
    // The callback gets the null result in both modes. The signal carries it only when the work
    // ran directly, and a null from the pool is not emitted.
    for (const bool pool : {false, true}) {
        FrameProcessor processor;
        processor.addSettings(entryFor(3, 90, pool));
        Emitted emitted(processor);
        std::vector<net::SharedFrame> delivered;
        bool called = false;
        processor.processWith(broken, [&](net::SharedFrame frame) {
            called = true;
            delivered.push_back(frame);
        });
        processor.process(broken);
        // Waiting for the callback alone would not do: the job started by process() could still be
        // running, and the check that nothing was emitted would come too early.
        ASSERT_TRUE(waitFor([&] { return called && processor.runningJobs() == 0; }));
        ASSERT_EQ(delivered.size(), 1u);
        EXPECT_EQ(delivered[0], nullptr);
        EXPECT_EQ(emitted.frames.size(), pool ? 0u : 1u);
        if (!pool) {
            EXPECT_EQ(emitted.frames[0], nullptr);
        }
    }
    FrameProcessor processor;
    // Starts as false, so a callback that is never called fails the test as well. The value is
    // read right after the call, so a null frame must be answered at once.
    bool nullGivesNull = false;
    processor.processWith(nullptr, [&](net::SharedFrame frame) { nullGivesNull = frame == nullptr; });
    EXPECT_TRUE(nullGivesNull);
}

TEST(FrameProcessor, threadPoolResultsArriveOnTheProcessorThread)
{
    FrameProcessor processor;
    processor.addSettings(entryFor(3, 80, true));
    Emitted emitted(processor);
    const auto frame = frameOf(Type::InfraRed, Format::Mono, 8, 64, 48, gradient(64, 48));
    // The same frame goes to four jobs, which may run at the same time and therefore must not
    // change their input.
    for (int i = 0; i < 4; ++i)
        processor.process(frame);
    ASSERT_TRUE(waitFor([&] { return emitted.frames.size() == 4; }));
    EXPECT_TRUE(emitted.onThread);
    EXPECT_EQ(processor.runningJobs(), 0u);
    for (const auto& jpeg : emitted.frames)
        EXPECT_EQ(jpeg->format, std::uint8_t(Format::Jpeg));
}

TEST(FrameProcessor, destructionWaitsForJobsWithoutDelivering)
{
    // Declared outside the inner block because the lambda refers to it for as long as the
    // processor exists, including during its destruction.
    std::size_t emittedCount = 0;
    {
        FrameProcessor processor;
        processor.addSettings(entryFor(3, 80, true));
        QObject::connect(&processor, &FrameProcessor::frameAvailable, [&] { ++emittedCount; });
        processor.process(frameOf(Type::InfraRed, Format::Mono, 8, 640, 480, gradient(640, 480)));
        EXPECT_EQ(processor.runningJobs(), 1u);
    }
    // Runs events that are still queued, so a delivery posted before the processor was destroyed
    // would be counted here.
    common::testing::runQueued();
    EXPECT_EQ(emittedCount, 0u);
}

TEST(FrameProcessor, imageLibraryErrorsBecomeNullAndALogLine)
{
    common::testing::LogCapture<Logger> log;
    // OpenCV's remapping, behind undistortion, refuses images of 32767 columns or more.
    const auto frame = frameOf(Type::InfraRed, Format::Mono, 8, 40000, 1, std::vector<std::uint8_t>(40000, 7));
    // An uncommon uid makes the log line recognisable as belonging to this frame. The entry below
    // has to use the same one.
    frame->cameraUid = 77;
    // Focal lengths and a calibration size are set so that undistortion is really attempted and
    // reaches the failing call.
    frame->focalX = frame->focalY = 60;
    frame->calibrationWidth = 64;
    frame->calibrationHeight = 48;
    FrameProcessorSettingsEntry entry = entryFor(77, 90);
    entry.undistortAlpha = 0.5;
    // Starts with a real frame, so the null seen afterwards must have come from the call.
    net::SharedFrame result = thermal16({1});
    EXPECT_NO_THROW(result = FrameProcessor::doProcessAndCompress(frame, entry));
    EXPECT_EQ(result, nullptr);
    EXPECT_TRUE(log.contains("camera 77"));
}

} // namespace
} // namespace lumivex
