/*
 * Checks how frames move between flatbuffers tables and Frame objects, and who owns the pixels on
 * the way. Tables are built with FrameSample or by hand, and their roots go to read or
 * Frame::inflate. Given a packet and no factory, inflate yields a frame that views the packet's
 * bytes; given a factory and no packet, it fills a frame the factory made. The opposite way runs
 * through written, which verifies what Frame::write produced. The last tests cover buffer growth
 * in RecycledFrame and slot reuse in FramePool.
 */
#include "MessageSamples.h"

#include "lumivex/net/FramePool.h"
#include "lumivex/net/RawFbFrame.h"
#include "lumivex/net/RecycledFrame.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace lumivex::net;
using lumivex::net::testing::FrameSample;
using lumivex::net::testing::packetOf;

namespace {

// Nothing is verified or copied here: the table points into the packet, so the packet has to
// outlive each use of the result.
const fbs::Frame* rootOf(const SharedPacket& packet)
{
    return flatbuffers::GetRoot<fbs::Frame>(packet->buffer());
}

SharedPacket packetOf(const FrameSample& sample)
{
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(sample.write(builder));
    return lumivex::net::testing::packetOf(builder);
}

// The frame written and finished, as a receiver sees it.
SharedPacket written(const Frame& frame)
{
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(frame.write(builder));
    flatbuffers::Verifier verifier(builder.GetBufferPointer(), builder.GetSize());
    EXPECT_TRUE(verifier.VerifyBuffer<fbs::Frame>(nullptr));
    return lumivex::net::testing::packetOf(builder);
}

const Frame::Factory recycling = [](std::uint32_t length) { return std::make_shared<RecycledFrame>(length); };

struct VectorCase {
    std::uint8_t pixelDepth;
    fbs::Format format;
    int expectedWidth;
};

class WrittenVector : public ::testing::TestWithParam<VectorCase> {};

TEST_P(WrittenVector, FollowsDepthThenFormat)
{
    const auto& param = GetParam();
    RecycledFrame frame(8);
    std::memcpy(frame.buffer(), "\x01\x02\x03\x04\x05\x06\x07\x08", 8);
    frame.pixelDepth = param.pixelDepth;
    frame.format = static_cast<std::uint8_t>(param.format);
    const auto packet = written(frame);
    const auto* table = rootOf(packet);
    EXPECT_EQ(Frame::vectorWidth(*table), param.expectedWidth);
    if (param.expectedWidth == 2) {
        ASSERT_EQ(table->data2()->size(), 4u);
        // The first sample joins bytes 0x01 and 0x02 with the low byte first, which gives 0x0201.
        EXPECT_EQ(table->data2()->Get(0), 0x0201);
    }
    if (param.expectedWidth == 4) {
        EXPECT_EQ(table->data4()->size(), 2u);
    }
    if (param.expectedWidth == 1) {
        EXPECT_EQ(table->data()->size(), 8u);
    }
}

// Format overrides depth for Jpeg, where 16 bits still travel as bytes, and decides at depth 40,
// where DepthMap gives width 4 and Mono gives none. For the other Mono cases depth rules: 12 bits
// need 2 bytes and 32 bits need 4.
INSTANTIATE_TEST_SUITE_P(Frames, WrittenVector,
    ::testing::Values(VectorCase {8, fbs::Format::Mono, 1}, VectorCase {12, fbs::Format::Mono, 2}, VectorCase {16, fbs::Format::Jpeg, 1},
        VectorCase {32, fbs::Format::Mono, 4}, VectorCase {40, fbs::Format::DepthMap, 4}, VectorCase {40, fbs::Format::Mono, 0}));

TEST(Frame, StartsAndResetsToItsDefaults)
{
    RecycledFrame frame(0);
    EXPECT_EQ(frame.type, 255);
    EXPECT_EQ(frame.format, 255);
    EXPECT_EQ(frame.pixelDepth, 8);
    EXPECT_EQ(frame.agcUpperBound, 1.0);
    EXPECT_TRUE(frame.agcRenderUpperBound);
    // resetAll does not restore the constructor's values: pixelDepth goes from 8 to 0 and
    // agcUpperBound from 1.0 to 0.0, while agcRenderUpperBound stays true.
    frame.resetAll();
    EXPECT_EQ(frame.pixelDepth, 0);
    EXPECT_EQ(frame.agcUpperBound, 0.0);
    EXPECT_TRUE(frame.agcRenderUpperBound);
}

TEST(Frame, ReadsIdentityAndTimestampsWithTheirFallbacks)
{
    flatbuffers::FlatBufferBuilder builder;
    const auto data = builder.CreateVector(std::vector<std::uint8_t> {1});
    fbs::FrameBuilder table(builder);
    // With no uid struct in the table, this old id becomes cameraUid, and the single timestamp
    // serves for device and host alike.
    table.add_id_deprecated(5);
    table.add_timestamp(1000);
    table.add_data(data);
    builder.Finish(table.Finish());
    RecycledFrame frame(1);
    // Set to a value that reading has to clear, so leftovers from an earlier use of the frame
    // would show.
    frame.agcUpperBound = 0.5;
    ASSERT_TRUE(frame.read(flatbuffers::GetRoot<fbs::Frame>(builder.GetBufferPointer())));
    EXPECT_EQ(frame.cameraUid, 5u);
    EXPECT_EQ(frame.frameUid, 0u);
    EXPECT_EQ(frame.deviceUid, 0u);
    EXPECT_EQ(frame.deviceTimestamp, 1000u);
    EXPECT_EQ(frame.hostTimestamp, 1000u);
    EXPECT_FALSE(frame.hasConfiguration);
    EXPECT_EQ(frame.pixelDepth, 0);
    EXPECT_EQ(frame.type, 255);
    EXPECT_EQ(frame.format, 255);
    EXPECT_FALSE(frame.hasAgc);
    EXPECT_EQ(frame.agcUpperBound, 0.0);
    // The cast picks between the overloads for fbs::Frame and fbs::Camera; a bare nullptr would be
    // ambiguous.
    EXPECT_FALSE(frame.read(static_cast<const fbs::Frame*>(nullptr)));
}

TEST(Frame, RoundTripsEveryFieldAndMarksEveryGroupKnown)
{
    RecycledFrame frame(4);
    frame.frameUid = 3;
    frame.cameraUid = 300;
    frame.deviceUid = 7;
    frame.timestamp = 10;
    frame.deviceTimestamp = 11;
    frame.hostTimestamp = 12;
    frame.hasConfiguration = true;
    // Two by two pixels at depth 8 make the 4 bytes of the buffer; read refuses a table whose
    // pixels and configuration disagree.
    frame.width = 2;
    frame.height = 2;
    frame.type = 2;
    frame.format = 1;
    frame.pixelDepth = 8;
    frame.positionY = 1.5;
    frame.rotationZ = -0.5;
    frame.k3 = 0.01;
    frame.tauY = 0.02;
    frame.undistortAlpha = 0.5;
    frame.focalX = 600;
    frame.rmsError = 0.3;
    frame.calibrationWidth = 1920;
    frame.agcLowerBound = 0.1;
    frame.agcUpperBound = 0.9;
    frame.agcRenderUpperBound = false;
    std::memcpy(frame.buffer(), "abcd", 4);

    const auto packet = written(frame);
    // The old id field holds one byte, so camera 300 is written as 300 - 256 = 44 while the uid
    // struct keeps the full value.
    EXPECT_EQ(rootOf(packet)->id_deprecated(), 44);
    RecycledFrame back(4);
    ASSERT_TRUE(back.read(rootOf(packet)));
    RecycledFrame expected(0);
    frame.copyConfiguration(expected);
    // The source frame never set these flags, but reading sets them, so they are set here before
    // the two are compared.
    expected.hasIntrinsic = expected.hasExtrinsic = expected.hasAgc = true;
    RecycledFrame actual(0);
    back.copyConfiguration(actual);
    // Every field compared through one written form.
    EXPECT_EQ(rootOf(written(actual))->uid()->camera_uid(), 300u);
    flatbuffers::FlatBufferBuilder a;
    flatbuffers::FlatBufferBuilder b;
    a.Finish(expected.write(a));
    b.Finish(actual.write(b));
    EXPECT_EQ(lumivex::net::testing::bytesOf(a), lumivex::net::testing::bytesOf(b));
    EXPECT_TRUE(back.hasIntrinsic && back.hasExtrinsic && back.hasAgc);
    EXPECT_EQ(0, std::memcmp(back.buffer(), "abcd", 4));
}

TEST(Frame, ReadingACameraFillsOnlyTheGroupsItLacks)
{
    flatbuffers::FlatBufferBuilder builder;
    const fbs::Resolution resolution(640, 480);
    const fbs::Vector3 translation(1, 2, 3);
    const auto extrinsic = fbs::CreateExtrinsicParameters(builder, &translation);
    const auto agc = fbs::CreateCameraAgcCalibration(builder, 0.2, 0.8, true);
    const auto calibration = fbs::CreateCameraCalibration(builder, 0, agc);
    fbs::CameraBuilder camera(builder);
    camera.add_resolution(&resolution);
    camera.add_pixel_depth(12);
    camera.add_extrinsic_parameters(extrinsic);
    camera.add_calibration(calibration);
    builder.Finish(camera.Finish());
    const auto* table = flatbuffers::GetRoot<fbs::Camera>(builder.GetBufferPointer());

    RecycledFrame frame(0);
    // Claiming the group as known makes read keep 0.4 here and ignore the camera's 0.2, while the
    // missing extrinsic group is filled in.
    frame.hasAgc = true;
    frame.agcLowerBound = 0.4;
    ASSERT_TRUE(frame.read(table));
    EXPECT_EQ(frame.width, 640u);
    EXPECT_EQ(frame.pixelDepth, 12);
    EXPECT_EQ(frame.positionZ, 3.0);
    EXPECT_FALSE(frame.hasIntrinsic);
    EXPECT_EQ(frame.agcLowerBound, 0.4);
    EXPECT_FALSE(frame.read(static_cast<const fbs::Camera*>(nullptr)));
}

TEST(Frame, InflatesACopyOnlyWithinItsBound)
{
    struct Case {
        std::uint32_t bytes;
        bool made;
    };
    // The bound is inclusive: MAX_COPY_LENGTH bytes are copied, one more is refused, and so is an
    // empty vector.
    for (const auto& [bytes, made] : {Case {Frame::MAX_COPY_LENGTH, true}, Case {Frame::MAX_COPY_LENGTH + 1, false}, Case {0, false}}) {
        FrameSample sample;
        sample.count = bytes;
        sample.pixelDepth.reset();
        const auto packet = packetOf(sample);
        EXPECT_EQ(Frame::inflate(rootOf(packet), nullptr, recycling) != nullptr, made) << bytes;
    }
    const auto packet = packetOf(FrameSample {});
    // With neither a packet to view nor a factory that delivers a frame, there is nowhere to put
    // the pixels and the result is null.
    EXPECT_EQ(Frame::inflate(rootOf(packet), nullptr, {}), nullptr);
    EXPECT_EQ(Frame::inflate(rootOf(packet), nullptr, [](std::uint32_t) { return SharedFrame(); }), nullptr);
    EXPECT_NE(Frame::inflate(rootOf(packet), nullptr, recycling), nullptr);
}

TEST(Frame, PixelsThatDisagreeWithTheConfigurationAreRefused)
{
    struct Case {
        int width;
        std::optional<std::uint8_t> pixelDepth;
        bool made;
    };
    // Four samples arrive per case. Depth 12 needs 2 bytes, so width 1 fails and width 2 passes;
    // depth 40 has no width for Mono; width 0 writes no vector at all. A missing depth drops the
    // configuration and leaves nothing to disagree with.
    for (const auto& [width, pixelDepth, made] : {Case {1, 12, false}, Case {2, 8, false}, Case {4, 16, false}, Case {1, 40, false},
             Case {2, std::nullopt, true}, Case {2, 12, true}, Case {0, 8, false}}) {
        FrameSample sample;
        sample.width = width;
        sample.pixelDepth = pixelDepth;
        const auto packet = packetOf(sample);
        EXPECT_EQ(Frame::inflate(rootOf(packet), packet, {}) != nullptr, made) << width;
        EXPECT_EQ(Frame::inflate(rootOf(packet), nullptr, recycling) != nullptr, made) << width;
        RecycledFrame frame(8);
        EXPECT_EQ(frame.read(rootOf(packet)), made && width != 0) << width;
    }
}

TEST(RawFbFrame, PointsIntoThePacketInTheWidthTheSamplesArrivedIn)
{
    FrameSample sample;
    sample.width = 2;
    sample.pixelDepth = 12;
    auto packet = packetOf(sample);
    const auto* begin = packet->buffer();
    const auto frame = Frame::inflate(rootOf(packet), packet, {});
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->buffer(), nullptr);
    EXPECT_EQ(frame->buffer4(), nullptr);
    const auto* samples = reinterpret_cast<const std::uint8_t*>(frame->buffer2());
    EXPECT_TRUE(samples >= begin && samples + frame->length() <= begin + packet->length());
    EXPECT_EQ(frame->length(), 8u);
    EXPECT_EQ(frame->buffer2()[3], 4);
    EXPECT_FALSE(frame->setLength(2));
    EXPECT_EQ(frame->length(), 8u);
    // The frame keeps the packet alive.
    const std::weak_ptr<Packet> watched = packet;
    packet.reset();
    EXPECT_FALSE(watched.expired());
    // begin is still readable only because frame holds the packet. A RawFbFrame without a packet
    // refuses to read even a valid table.
    RawFbFrame none(nullptr);
    EXPECT_FALSE(none.read(flatbuffers::GetRoot<fbs::Frame>(begin)));
}

TEST(RawFbFrame, WithoutConfigurationIsWrittenFromTheViewItHolds)
{
    FrameSample sample;
    sample.width = 2;
    // With no configuration the frame has no pixel depth to choose a vector by, so writing has to
    // go by the width of the view, here 2 bytes.
    sample.pixelDepth.reset();
    const auto packet = packetOf(sample);
    const auto frame = Frame::inflate(rootOf(packet), packet, {});
    ASSERT_NE(frame, nullptr);
    const auto back = written(*frame);
    ASSERT_NE(rootOf(back)->data2(), nullptr);
    EXPECT_EQ(rootOf(back)->data2()->Get(3), 4);
}

TEST(RecycledFrame, GrowsButNeverShrinks)
{
    RecycledFrame frame(100);
    ASSERT_TRUE(frame.setLength(50));
    EXPECT_EQ(frame.capacity(), 100u);
    auto* bytes = frame.buffer();
    bytes[0] = 7;
    frame.setLength(80);
    EXPECT_EQ(frame.buffer(), bytes);
    EXPECT_EQ(frame.buffer()[0], 7);
    // Exceeding the capacity of 100 brings new zeroed storage; the 7 is not carried over, so
    // callers have to fill the buffer again.
    frame.setLength(200);
    EXPECT_EQ(frame.capacity(), 200u);
    EXPECT_EQ(frame.buffer()[0], 0);
    // Zero is the exception to keeping capacity: the storage is given up.
    frame.setLength(0);
    EXPECT_EQ(frame.buffer(), nullptr);
    EXPECT_EQ(frame.capacity(), 0u);
}

TEST(RecycledFrame, CopiesNoMoreThanVectorAndBufferHold)
{
    FrameSample sample;
    sample.width = 4;
    sample.pixelDepth = 32;
    const auto packet = packetOf(sample);
    // Of the 16 bytes in the vector 6 fit, one whole sample and half of the next, so byte 4 is the
    // low byte of the value 2.
    RecycledFrame shorter(6);
    ASSERT_TRUE(shorter.read(rootOf(packet)));
    EXPECT_EQ(shorter.buffer4()[0], 1u);
    EXPECT_EQ(shorter.buffer()[4], 2);
    // The vector ends after 16 of the 32 bytes, so sample 4 keeps its zero.
    RecycledFrame longer(32);
    ASSERT_TRUE(longer.read(rootOf(packet)));
    EXPECT_EQ(longer.buffer4()[3], 4u);
    EXPECT_EQ(longer.buffer4()[4], 0u);
}

TEST(FramePool, ReusesSlotZeroFirstAndReplacesTheNextSlotWhenAllAreHeld)
{
    FramePool pool;
    std::vector<SharedFrame> held;
    for (int i = 0; i < 10; ++i)
        held.push_back(pool.make(16u));
    // The slot after the current one (wrapping to 0) takes a new frame; the old one lives on.
    const auto taken = (pool.cursor() + 1) % 10;
    const auto replaced = pool.slot(taken);
    auto eleventh = pool.make(16u);
    EXPECT_EQ(pool.filled(), 10u);
    EXPECT_EQ(pool.slot(taken), eleventh);
    EXPECT_EQ(replaced, held[taken]);

    // Slot 0 and the slot after the current one free: slot 0 serves.
    const auto* first = pool.slot(0).get();
    // Slot 0 may hold either of the first two frames released here, depending on where the cursor
    // stood. The raw pointer first does not count as a holder.
    eleventh.reset();
    held[0].reset();
    held[(pool.cursor() + 1) % 10].reset();
    const auto reused = pool.make(8u);
    EXPECT_EQ(reused.get(), first);
    EXPECT_EQ(reused->length(), 8u);
    EXPECT_EQ(pool.cursor(), 0u);
}

} // namespace
