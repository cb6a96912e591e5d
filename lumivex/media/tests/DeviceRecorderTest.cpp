/*
 * Records frames from a Device into a file in a temporary folder and reads them back with
 * lumivexio::Player. A test feeds the recorder through the device, by setLastFrame for grouped
 * frames or by emitting cameraFrameReceived for single ones. The recorder must be stopped before
 * the file is read. Refusals show as a false return from record() together with one error signal,
 * which Errors collects.
 */
#include "lumivex/media/DeviceMediaError.h"
#include "lumivex/media/DeviceRecorder.h"

#include "lumivex/media/tests/ProcessingFrames.h"
#include "lumivexio/Player.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <cstring>

namespace lumivex {
namespace {

namespace v1 = bapi::lumivexio::v1;
using testing::Format;
using testing::Type;
using testing::frameOf;

// Collects the recorder's error signals. The lambda runs directly within the emit, so the lists
// are filled as soon as record() returns. It holds this, so the object must stay where it was
// built while errors can still arrive.
struct Errors {
    explicit Errors(DeviceRecorder& recorder)
    {
        QObject::connect(&recorder, &IDeviceRecorder::error, [this](int code, const QString& reason) {
            codes.push_back(code);
            reasons.push_back(reason);
        });
    }
    std::vector<int> codes;
    QStringList reasons;
};

// Member order matters: members are destroyed in reverse, so the recorder goes before the device
// it points to, and the folder is removed last. errors needs a recorder that is already
// constructed.
struct RecorderFixture {
    RecorderFixture()
    {
        device.setName("bench");
        device.setSerial("serial-1");
        recorder.setDestination(folder.path());
        recorder.setDevice(&device);
    }
    QTemporaryDir folder;
    Device device;
    DeviceRecorder recorder;
    Errors errors {recorder};
};

// Groups the frames, in the given order, into one device frame, the unit that setLastFrame takes.
net::SharedDeviceFrame deviceFrameOf(std::initializer_list<net::SharedFrame> frames)
{
    auto deviceFrame = std::make_shared<net::DeviceFrame>();
    for (const auto& frame : frames)
        deviceFrame->append(frame);
    return deviceFrame;
}

std::vector<v1::CameraFrameT> readFrames(const QString& path)
{
    lumivexio::Player player(path.toStdString());
    std::vector<v1::CameraFrameT> frames;
    player.setPosition(std::chrono::milliseconds(0));
    // The entry at position 0 is read before the first step forward; testing goToNext() first
    // would skip it. One entry can hold several camera frames, which are flattened here in file
    // order.
    do {
        for (auto& frame : player.readRecordEntry().cameraFrames)
            frames.push_back(std::move(frame));
    } while (player.goToNext());
    return frames;
}

TEST(DeviceRecorder, recordsEverySampleDepthThatThePlayerReadsBack)
{
    RecorderFixture fixture;
    ASSERT_TRUE(fixture.recorder.record()) << fixture.errors.reasons.join("\n").toStdString();
    EXPECT_TRUE(fixture.recorder.isRecording());
    EXPECT_TRUE(fixture.recorder.fileName().endsWith(".lumivex"));
    EXPECT_EQ(fixture.recorder.fullPath(), fixture.folder.path() + "/" + fixture.recorder.fileName());
    // The file already has content before any frame has arrived.
    EXPECT_GT(fixture.recorder.fileSize(), 0u);

    const std::vector<std::uint8_t> bytes = {1, 2, 3, 4, 250, 251, 252, 253};
    const std::vector<std::uint16_t> deep = {1, 300, 65535, 40000};
    const std::vector<float> depths = {0.5f, 1.25f};
    std::vector<std::uint32_t> depthWords(depths.size());
    // The player returns 32-bit samples as integer words, so the floats are compared by their bit
    // patterns; converting them would turn 0.5 into 0.
    std::memcpy(depthWords.data(), depths.data(), depths.size() * 4);
    auto infrared = frameOf(Type::InfraRed, Format::Mono, 8, 4, 2, bytes);
    auto thermal = frameOf(Type::Thermal, Format::Mono, 16, 2, 2, deep);
    auto depthMap = frameOf(Type::Visible, Format::DepthMap, 32, 2, 1, depths);
    // The duration comes from these timestamps and not from the clock: 1080 - 1000 = 80, across
    // two device frames.
    infrared->hostTimestamp = 1000;
    thermal->hostTimestamp = 1040;
    depthMap->hostTimestamp = 1080;
    thermal->cameraUid = 4;
    depthMap->cameraUid = 6;
    fixture.device.setLastFrame(deviceFrameOf({infrared}));
    fixture.device.setLastFrame(deviceFrameOf({thermal, depthMap}));
    EXPECT_EQ(fixture.recorder.duration(), 80);
    ASSERT_TRUE(fixture.recorder.stop());
    EXPECT_FALSE(fixture.recorder.isRecording());

    lumivexio::Player player(fixture.recorder.fullPath().toStdString());
    const auto devices = player.readDevices();
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices[0].name, "bench");
    EXPECT_EQ(devices[0].serial, "serial-1");

    const auto frames = readFrames(fixture.recorder.fullPath());
    // Two device frames went in, but the second carried two camera frames, so three come back.
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].configuration->data_type, v1::DataType::UInt8);
    EXPECT_EQ(frames[0].data, bytes);
    EXPECT_EQ(frames[0].configuration->resolution->width(), 4u);
    EXPECT_EQ(frames[0].uid->camera_uid(), 3u);
    EXPECT_EQ(frames[0].uid->device_uid(), 5u) << "the frame's own device uid";
    EXPECT_EQ(frames[1].configuration->data_type, v1::DataType::UInt16);
    EXPECT_EQ(frames[1].data2, deep);
    EXPECT_EQ(frames[1].configuration->type, v1::CameraType::Thermal);
    EXPECT_EQ(frames[2].configuration->data_type, v1::DataType::Float32);
    EXPECT_EQ(frames[2].data4, depthWords);
    EXPECT_EQ(std::uint8_t(frames[2].configuration->format), 4) << "a depth map keeps its format value";
}

TEST(DeviceRecorder, secondRecordIsRefusedWhileTheFirstGoesOn)
{
    RecorderFixture fixture;
    ASSERT_TRUE(fixture.recorder.record());
    EXPECT_FALSE(fixture.recorder.record());
    // Exactly one error: the refused call reports itself once, and the successful first call
    // reported none.
    ASSERT_EQ(fixture.errors.codes, std::vector<int> {DeviceMediaError::FailWrite});
    EXPECT_EQ(fixture.errors.reasons.front(), "Recorder already recording");
    EXPECT_TRUE(fixture.recorder.isRecording());

    auto frame = frameOf(Type::InfraRed, Format::Mono, 8, 2, 1, std::vector<std::uint8_t> {1, 2});
    frame->hostTimestamp = 50;
    fixture.device.setLastFrame(deviceFrameOf({frame}));
    fixture.recorder.stop();
    // The frame was sent after the refusal, so reading it back shows that the first recording was
    // still being written.
    EXPECT_EQ(readFrames(fixture.recorder.fullPath()).size(), 1u);
}

TEST(DeviceRecorder, refusesWhatWouldWriteOutsideTheDestination)
{
    struct Case {
        const char* name;
        bool withDevice;
        QString destination;
        QString format;
        int code;
    };
    QTemporaryDir folder;
    const Case cases[] = {
        {"no device", false, folder.path(), "yyyy", DeviceMediaError::FailWrite},
        {"empty destination", true, "", "yyyy", DeviceMediaError::FailOpenFile},
        {"missing destination", true, folder.path() + "/missing", "yyyy", DeviceMediaError::FailOpenFile},
        {"format with a folder", true, folder.path(), "yyyy/MM", DeviceMediaError::FailOpenFile},
        {"format giving ..", true, folder.path(), "..", DeviceMediaError::FailOpenFile},
    };
    for (const auto& c : cases) {
        // A new recorder for each case keeps the errors apart, so one code per case can be
        // expected.
        Device device;
        DeviceRecorder recorder;
        Errors errors(recorder);
        recorder.setDestination(c.destination);
        recorder.setFileNameFormat(c.format);
        if (c.withDevice)
            recorder.setDevice(&device);
        EXPECT_FALSE(recorder.record()) << c.name;
        EXPECT_EQ(errors.codes, std::vector<int> {c.code}) << c.name;
        EXPECT_FALSE(recorder.isRecording()) << c.name;
    }
    // Refused recordings must not leave a file or folder behind either.
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST(DeviceRecorder, unsynchronizedFramesBecomeDeviceFramesOfTheirOwn)
{
    RecorderFixture fixture;
    fixture.recorder.setSynchronizedFrames(false);
    ASSERT_TRUE(fixture.recorder.record());
    auto first = frameOf(Type::InfraRed, Format::Mono, 8, 2, 1, std::vector<std::uint8_t> {1, 2});
    auto second = frameOf(Type::InfraRed, Format::Mono, 8, 2, 1, std::vector<std::uint8_t> {3, 4});
    first->hostTimestamp = 10;
    second->hostTimestamp = 20;
    // Emitting the signal directly delivers single camera frames without a device frame around
    // them.
    emit fixture.device.cameraFrameReceived(first);
    emit fixture.device.cameraFrameReceived(second);
    // Sent again inside a device frame, the first frame would make three if the recorder still
    // listened to grouped frames.
    fixture.device.setLastFrame(deviceFrameOf({first}));
    fixture.recorder.stop();
    const auto frames = readFrames(fixture.recorder.fullPath());
    ASSERT_EQ(frames.size(), 2u) << "device frames are ignored while unsynchronized";
    EXPECT_EQ(frames[1].data, (std::vector<std::uint8_t> {3, 4}));
}

TEST(DeviceRecorder, recordsInTheSameSecondContinueTheFile)
{
    RecorderFixture fixture;
    // Quotes make the text literal in a Qt date format, so both recordings get the same name
    // whenever the test runs.
    fixture.recorder.setFileNameFormat("'fixed'");
    ASSERT_TRUE(fixture.recorder.record());
    auto frame = frameOf(Type::InfraRed, Format::Mono, 8, 2, 1, std::vector<std::uint8_t> {1, 2});
    frame->hostTimestamp = 10;
    fixture.device.setLastFrame(deviceFrameOf({frame}));
    fixture.recorder.stop();
    // Recording to an existing name must append: if the file were started afresh, only the later
    // frame would be read back.
    ASSERT_TRUE(fixture.recorder.record());
    auto later = frameOf(Type::InfraRed, Format::Mono, 8, 2, 1, std::vector<std::uint8_t> {5, 6});
    later->hostTimestamp = 30;
    fixture.device.setLastFrame(deviceFrameOf({later}));
    fixture.recorder.stop();
    EXPECT_EQ(fixture.recorder.fileName(), "fixed.lumivex");
    EXPECT_EQ(readFrames(fixture.recorder.fullPath()).size(), 2u);
}

} // namespace
} // namespace lumivex
