/*
 * Checks how a camera frame becomes a record and how the worker writes such records, calling both
 * directly on the test's thread. The conversion tests fill one record again and again, since reuse
 * must leave nothing behind from the frame before. The worker tests open a file, pass requests in,
 * close, and read the file back. Closing comes before reading because it also writes the JPEG
 * encodings still running. The hand-moved clock decides the low-rate spacing.
 */
#include "engines/recording/SessionFrameRecord.h"
#include "engines/recording/SessionRecorderEngineWorker.h"
#include "engines/recording/tests/SessionRecordSupport.h"

#include "common/testing/ManualClock.h"
#include "common/testing/WaitFor.h"
#include "model/Timestamp.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tesmir {
namespace {

namespace v1 = bapi::lumivexio::v1;
using Format = lumivex::net::fbs::Format;
using Clock = common::testing::ManualClock<Timestamp, std::uint64_t>;
using test::makeFrame;
using test::readFrames;

TEST(SessionFrameRecordTest, MapsConfigurationAndSamplesByPixelDepth)
{
    struct Case {
        Format format;
        std::uint8_t type;
        std::uint8_t depth;
        v1::ImageFormat recordFormat;
        v1::CameraType recordType;
        v1::DataType dataType;
        std::size_t data, data2, data4;
    };
    // The depth picks the sample type and the vector: 8 bits go to data, 12 and 16 to data2, 32 to
    // data4. The sizes count samples, not bytes: 8 x 8 = 64 even where the buffer holds 128 or 256
    // bytes. Formats and types without a counterpart become Unknown, and the frame is still
    // accepted.
    const std::vector<Case> cases{
        {Format::Bayer, 0, 8, v1::ImageFormat::Bayer, v1::CameraType::Visible, v1::DataType::UInt8, 64, 0, 0},
        {Format::Mono, 2, 16, v1::ImageFormat::Y, v1::CameraType::Thermal, v1::DataType::UInt16, 0, 64, 0},
        {Format::DepthMap, 1, 32, v1::ImageFormat::Y, v1::CameraType::InfraRed, v1::DataType::Float32, 0, 0, 64},
        {Format::Rgb, 9, 12, v1::ImageFormat::Rgb, v1::CameraType::Unknown, v1::DataType::UInt16, 0, 64, 0},
        {static_cast<Format>(9), 255, 8, v1::ImageFormat::Unknown, v1::CameraType::Unknown, v1::DataType::UInt8, 64, 0, 0},
    };
    // Shared by the cases, so samples left in a vector by the previous case would show up as a
    // size other than 0.
    v1::CameraFrameT record;
    for (const auto& c : cases) {
        auto frame = makeFrame(3, 2, 11, c.format, c.depth);
        frame->type = c.type;
        ASSERT_TRUE(toSessionRecordFrame(*frame, 42, 777, record));
        ASSERT_TRUE(record.configuration);
        EXPECT_EQ(record.configuration->format, c.recordFormat) << int(c.format);
        EXPECT_EQ(record.configuration->type, c.recordType) << int(c.type);
        EXPECT_EQ(record.configuration->data_type, c.dataType) << int(c.depth);
        EXPECT_EQ(record.configuration->pixel_depth_deprecated, c.depth);
        EXPECT_EQ(record.data.size(), c.data);
        EXPECT_EQ(record.data2.size(), c.data2);
        EXPECT_EQ(record.data4.size(), c.data4);
        // The uid passed in, 42, replaces the frame's own device uid 3; likewise 777 replaces the
        // frame's host time 3011. The other stamps are taken over from the frame.
        EXPECT_EQ(record.uid->device_uid(), 42u);
        EXPECT_EQ(record.uid->camera_uid(), 2u);
        EXPECT_EQ(record.uid->frame_uid(), 11u);
        EXPECT_EQ(record.timestamp, 1011u);
        EXPECT_EQ(record.device_timestamp, 2011u);
        EXPECT_EQ(record.host_timestamp, 777u);
        EXPECT_FALSE(record.extrinsic_parameters);
    }
}

TEST(SessionFrameRecordTest, NegatesTheTranslationPlaneAndRefusesDeepPixels)
{
    auto frame = makeFrame(1, 1, 1);
    frame->hasExtrinsic = true;
    frame->extrinsicPosition = {1, 2, 3};
    frame->extrinsicRotation = {0.1, 0.2, 0.3};
    frame->hasIntrinsic = true;
    frame->focalX = 500;
    frame->hasAgc = true;
    frame->agcUpperBound = 0.5;
    v1::CameraFrameT record;
    ASSERT_TRUE(toSessionRecordFrame(*frame, 1, 0, record));
    const auto& translation = *record.extrinsic_parameters->translation;
    // x and y change sign while z keeps its own: (1, 2, 3) becomes (-1, -2, 3).
    EXPECT_EQ(translation.x(), -1);
    EXPECT_EQ(translation.y(), -2);
    EXPECT_EQ(translation.z(), 3);
    EXPECT_FALSE(record.extrinsic_parameters->translation_deprecated);
    EXPECT_EQ(record.extrinsic_parameters->rotation->z(), 0.3);
    EXPECT_EQ(record.intrinsic_parameters->info->focal_x(), 500);
    EXPECT_EQ(record.intrinsic_parameters->model, v1::CameraIntrinsicModel::PinHole);
    EXPECT_EQ(record.agc_calibration->upper_bound, 0.5);
    // The test sets no median window, so 0.02 is a default.
    EXPECT_FLOAT_EQ(record.agc_calibration->median_window, 0.02f);

    // The reused record loses what the next frame lacks.
    ASSERT_TRUE(toSessionRecordFrame(*makeFrame(1, 1, 2), 1, 0, record));
    EXPECT_FALSE(record.extrinsic_parameters);
    EXPECT_FALSE(record.intrinsic_parameters);
    EXPECT_FALSE(record.agc_calibration);

    // One bit more than the deepest case of the table above; the conversion reports this by
    // returning false.
    frame->pixelDepth = 33;
    EXPECT_FALSE(toSessionRecordFrame(*frame, 1, 0, record));
}

// A worker on the test's thread writing into a fresh file.
class SessionRecorderEngineWorkerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("session.lumivex");
        // Called directly, so the outcome is known when open returns.
        worker.open(path);
        ASSERT_TRUE(worker.opened());
    }

    // Reads lowFps and allJpeg when called, so a test must set them before it builds a request.
    // The host time, 100 + frameUid, differs from the 3000 + frameUid inside the frame, which
    // shows which of the two reaches the file.
    SessionRecordEngineWriteFrameRequest request(std::uint32_t camera, std::uint32_t frameUid,
        Format format = Format::Mono)
    {
        SessionRecordEngineWriteFrameRequest r;
        r.deviceUid = 9;
        r.frame = makeFrame(9, camera, frameUid, format);
        r.recordLowFps = lowFps;
        r.recordAllJpeg = allJpeg;
        r.hostMs = 100 + frameUid;
        return r;
    }

    // Closing first completes the file and the encodings under way; reading earlier could miss
    // frames.
    std::vector<v1::CameraFrameT> closeAndRead()
    {
        worker.close();
        EXPECT_FALSE(worker.opened());
        return readFrames(path);
    }

    Clock clock{10'000};
    QTemporaryDir dir;
    QString path;
    SessionRecorderEngineWorker worker;
    bool lowFps = false;
    bool allJpeg = false;
};

TEST_F(SessionRecorderEngineWorkerTest, LowFpsKeepsOneFramePerCameraEveryMoreThan300Ms)
{
    lowFps = true;
    struct Step {
        std::uint64_t advance;
        std::uint32_t camera;
        Format format;
        bool written;
    };
    // The advances add up: camera 1 is tried at 10'000, 10'300 and 10'301. The refused frame at
    // 10'300 must not restart the interval, or the one at 10'301 would be refused too. Camera 2
    // has an interval of its own and is kept at the same instant.
    const std::vector<Step> steps{
        {0, 1, Format::Mono, true},
        {300, 1, Format::Mono, false},  // 300 ms after the last one kept
        {1, 1, Format::Mono, true},     // 301 ms
        {0, 2, Format::Jpeg, true},     // another camera, already JPEG
        {0, 5, Format::Mono, false},    // camera 5 is left out
    };
    std::uint32_t frameUid = 0;
    std::vector<std::uint32_t> expected;
    for (const auto& step : steps) {
        clock.advance(step.advance);
        auto r = request(step.camera, ++frameUid, step.format);
        // Five bytes that are no real JPEG: finding exactly five in the file shows that the frame
        // was passed through and not encoded again.
        if (step.format == Format::Jpeg)
            r.frame->setLength(5);
        worker.writeFrame(r);
        if (step.written)
            expected.push_back(frameUid);
    }
    // The first frame of camera 3, so the interval cannot be what holds it back: infrared frames
    // are left out at the low rate. It is not added to the expected list.
    auto infrared = request(3, ++frameUid);
    infrared.frame->type = static_cast<std::uint8_t>(lumivex::net::fbs::Type::InfraRed);
    worker.writeFrame(infrared);

    const auto frames = closeAndRead();
    std::vector<std::uint32_t> written;
    for (const auto& frame : frames) {
        written.push_back(frame.uid->frame_uid());
        // Low rate implies JPEG: the Mono frames are encoded although allJpeg is false.
        EXPECT_EQ(frame.configuration->format, v1::ImageFormat::Jpeg);
        if (frame.uid->camera_uid() == 2) {
            EXPECT_EQ(frame.data.size(), 5u) << "re-encoded";
        }
    }
    EXPECT_EQ(written, expected);
}

TEST_F(SessionRecorderEngineWorkerTest, AllJpegRunsTwoEncodingsPerCameraAndWritesThemBeforeClosing)
{
    allJpeg = true;
    // No event is handled in between: the first two encodings of camera 1 are still running.
    worker.writeFrame(request(1, 1));
    worker.writeFrame(request(1, 2));
    // Both encodings of camera 1 count as running until their end is handled as an event, so this
    // frame is dropped. Frame 4 belongs to another camera, and frame 5 is JPEG already and needs
    // no encoding; both get through.
    worker.writeFrame(request(1, 3));
    worker.writeFrame(request(2, 4));
    auto jpeg = request(1, 5, Format::Jpeg);
    jpeg.frame->setLength(5);
    worker.writeFrame(jpeg);

    // Nothing has handled the encodings' results yet, so close itself must wait for them and write
    // them, or 1, 2 and 4 would be missing.
    auto frames = closeAndRead();
    std::vector<std::uint32_t> written;
    for (const auto& frame : frames) {
        written.push_back(frame.uid->frame_uid());
        EXPECT_EQ(frame.configuration->format, v1::ImageFormat::Jpeg);
        EXPECT_EQ(frame.host_timestamp, 100 + frame.uid->frame_uid()) << "the host time of the request";
    }
    // Encodings may end in a different order than they began, so only the set of frames is
    // compared.
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, (std::vector<std::uint32_t>{1, 2, 4, 5}));
}

TEST_F(SessionRecorderEngineWorkerTest, EncodingsFinishedLaterGoToTheOpenFile)
{
    allJpeg = true;
    QSignalSpy sizes(&worker, &SessionRecorderEngineWorker::fileSizeChanged);
    worker.writeFrame(request(1, 1));
    // Waiting lets events run, so the first encoding reaches the file in the normal way; the
    // second is left for close to finish. Both ways must end in the file.
    ASSERT_TRUE(common::testing::waitFor([&] { return sizes.count() > 0; }));
    worker.writeFrame(request(1, 2));
    EXPECT_EQ(closeAndRead().size(), 2u);
}

TEST_F(SessionRecorderEngineWorkerTest, ReportsFailuresAndDropsFramesWhileClosed)
{
    QSignalSpy errors(&worker, &SessionRecorderEngineWorker::fileError);
    // An empty frame record cannot be written. The failure arrives as a signal, and the worker
    // goes on: the next frame is written to the same file.
    worker.write(SessionRecorderEngineData(v1::CameraFrameT{}));
    ASSERT_EQ(errors.count(), 1);
    // takeFirst empties the spy, so the count of 1 further down belongs to the failed open alone
    // and also shows that the frame sent while closed raised no error.
    EXPECT_TRUE(errors.takeFirst().at(0).toString().startsWith("Fail to write to lumivex file : "));

    worker.writeFrame(request(1, 1));
    const qlonglong size = worker.fileSize();
    EXPECT_GT(size, 0);
    worker.close();
    worker.writeFrame(request(1, 2));
    // The size stays readable after closing, and the late frame does not change it.
    EXPECT_EQ(worker.fileSize(), size);
    EXPECT_EQ(readFrames(path).size(), 1u);

    // The folder "missing" does not exist, so the file cannot be created; the worker stays closed
    // and names the path in its message.
    const QString unreachable = dir.filePath("missing/session.lumivex");
    worker.open(unreachable);
    EXPECT_FALSE(worker.opened());
    ASSERT_EQ(errors.count(), 1);
    EXPECT_TRUE(errors.takeFirst().at(0).toString().startsWith("Fail to open file " + unreachable + " to record session : "));
}

TEST_F(SessionRecorderEngineWorkerTest, ReopeningTheSamePathContinuesTheRecord)
{
    worker.writeFrame(request(1, 1));
    // Opened again without a close in between. The first frame must survive this, and the record
    // takes the timecode flag given here.
    worker.open(path, true);
    worker.writeFrame(request(1, 2));
    worker.close();
    lumivexio::Player player(path.toStdString());
    EXPECT_TRUE(player.syncWithTimecode());
    EXPECT_EQ(readFrames(path).size(), 2u);
}

} // namespace
} // namespace tesmir
