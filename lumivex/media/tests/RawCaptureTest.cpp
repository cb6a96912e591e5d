/*
 * Tests the raw capture reader below the player, on descriptions and frame bytes held in memory.
 * Valid input is checked for exact values, then a sample is cut at each length and altered at each
 * byte. For the damaged input the tests accept two outcomes: a refusal with an expected code, or a
 * result that can still be used.
 */
#include "lumivex/media/RawCapture.h"
#include "lumivex/media/tests/RawCaptureFiles.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace lumivex {
namespace {

using test::CaptureCamera;

const QString SOURCE = QStringLiteral("capture.json");

std::unique_ptr<RawCaptureCamera> cameraOver(const QByteArray& bytes, const net::fbs::CameraT& description)
{
    auto buffer = std::make_unique<QBuffer>();
    // The data must be set before the buffer is opened: QBuffer ignores setData on an open device.
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return std::make_unique<RawCaptureCamera>(std::move(buffer), QStringLiteral("left.raw"), description);
}

net::fbs::CameraT masterCamera()
{
    RawCapture::Failure failure;
    const auto device = RawCapture::parseDescription(test::descriptionJson({{"left", 1, "Master", {}}}), SOURCE, failure);
    // Returns a copy, since the parsed device is gone when this function ends. The camera is 2 × 1
    // pixels of 8 bits, so its frames are 2 bytes.
    return *device->cameras.at(0);
}

// What opening and playing a capture over these frame bytes gives: a refusal with a known code,
// or a span whose instants, from its start, each yield one whole frame.
void checkFrameBytes(const QByteArray& bytes)
{
    RawCapture capture;
    capture.addCamera(cameraOver(bytes, masterCamera()));
    // The period is fetched only if the duration was, so the failure read below belongs to the
    // first step that refused.
    const bool opened = capture.fetchDuration() && capture.fetchPeriod();
    if (!opened) {
        EXPECT_TRUE(capture.failure().code == 0 || capture.failure().code == 3) << capture.failure().code;
        return;
    }
    ASSERT_LE(capture.firstTimestamp(), capture.lastTimestamp());
    ASSERT_GT(capture.period(), 0u);
    // A corrupt timestamp can stretch the span far beyond the file's few chunks.
    auto now = capture.firstTimestamp();
    // `now` never passes the last timestamp: it starts at or before it and advances only when at
    // least one period remains. The unsigned subtraction at the end of the body relies on this.
    // With 20 left and a period of 33, the loop ends.
    for (int step = 0; step < 16; ++step, now += capture.period()) {
        // Each instant is set, then sought, then read; the read takes its frames from where the
        // seek arrived.
        capture.setCurrentTimestamp(now);
        if (!capture.seekCurrentFrame()) {
            EXPECT_TRUE(capture.failure().code == 0 || capture.failure().code == 3);
            return;
        }
        const auto frames = capture.readFrames();
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0]->length(), 2u);
        if (capture.lastTimestamp() - now < capture.period())
            break;
    }
}

TEST(RawCaptureTest, DescriptionsKeepTheirCamerasAndRefuseUnreadableFrames)
{
    RawCapture::Failure failure;
    const auto device = RawCapture::parseDescription(
        test::descriptionJson({{"left", 1, "Master", {}}, {"right", 2, "Slave", {}, 0, R"({"width": 4, "height": 3})", 16}}),
        SOURCE, failure);
    ASSERT_TRUE(device);
    EXPECT_EQ(device->serial, "BC-1");
    ASSERT_EQ(device->cameras.size(), 2u);
    EXPECT_EQ(device->cameras[1]->name, "right");
    EXPECT_EQ(device->cameras[1]->role, net::fbs::Role::Slave);
    // 4 × 3 pixels of 16 bits are 12 × 2 = 24 bytes.
    EXPECT_EQ(RawCaptureCamera::frameSize(*device->cameras[1]), 24u);

    for (const char* name : {"left", "..", ".hidden", "a b"})
        EXPECT_TRUE(RawCapture::isPlainFileName(QString::fromLatin1(name))) << name;
    // Refused are the empty name, both kinds of separator and an embedded null. The null is added
    // as a QChar because a conversion from a C string would end there.
    for (const QString& name : {QString(), QStringLiteral("../left"), QStringLiteral("/etc/passwd"),
             QStringLiteral("a\\b"), QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b"))})
        EXPECT_FALSE(RawCapture::isPlainFileName(name)) << name.toStdString();
}

TEST(RawCaptureTest, LargestFramesAreCountedInSixtyFourBits)
{
    net::fbs::CameraT camera;
    camera.resolution = std::make_shared<net::fbs::Resolution>(RawCapture::MAX_RESOLUTION, RawCapture::MAX_RESOLUTION);
    camera.pixel_depth = 32;
    // The limit squared is 2^28 pixels, which at 32 bits each makes 2^33 bits, too many for a
    // 32-bit product even though the byte count would fit.
    EXPECT_EQ(RawCaptureCamera::frameSize(camera), std::uint64_t {1} << 30);
    camera.resolution = std::make_shared<net::fbs::Resolution>(UINT32_MAX, 2);
    EXPECT_EQ(RawCaptureCamera::frameSize(camera), std::uint64_t {UINT32_MAX} * 8);
}

TEST(RawCaptureTest, EveryTruncationAndCorruptionOfADescriptionIsReadOrRefused)
{
    const QByteArray sample = test::descriptionJson({{"left", 1, "Master", {}}, {"right", 2, "Slave", {}}});
    const auto check = [](const QByteArray& text) {
        RawCapture::Failure failure;
        const auto device = RawCapture::parseDescription(text, SOURCE, failure);
        if (!device) {
            EXPECT_EQ(failure.code, 4);
            return;
        }
        for (const auto& camera : device->cameras)
            EXPECT_GT(RawCaptureCamera::frameSize(*camera), 0u);
    };
    for (int size = 0; size < sample.size(); ++size)
        check(sample.left(size));
    for (int at = 0; at < sample.size(); ++at) {
        // A quote can end a string early, a digit can change a number or a key, and 0xff cannot
        // occur in valid UTF-8.
        for (const char value : {'\0', '"', '9', '\xff'}) {
            QByteArray corrupt = sample;
            corrupt[at] = value;
            check(corrupt);
        }
    }
}

TEST(RawCaptureTest, EveryTruncationAndCorruptionOfAFrameFileIsPlayedOrRefused)
{
    // Five chunks of 10 bytes and 3 trailing ones make 53 bytes. A cut at 25, for example, leaves
    // two whole chunks and half of a third.
    const QByteArray sample = test::frameFileBytes({"left", 1, "Master", test::evenTimestamps(1000, 5, 33), 3});
    for (int size = 0; size <= sample.size(); ++size) {
        SCOPED_TRACE(size);
        checkFrameBytes(sample.left(size));
    }
    for (int at = 0; at < sample.size(); ++at) {
        SCOPED_TRACE(at);
        // In the top byte of a timestamp, 0xff gives a huge time; in a pixel byte it changes only
        // the picture.
        for (const char value : {'\0', '\x01', '\xff'}) {
            QByteArray corrupt = sample;
            corrupt[at] = value;
            checkFrameBytes(corrupt);
        }
    }
}

} // namespace
} // namespace lumivex
