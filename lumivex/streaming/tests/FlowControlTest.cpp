/*
 * Feeds packets by hand to the device side of a streaming connection and checks what it sends
 * back. Most cases start with a connection request whose flags choose how frames in transfer are
 * counted, push frames until some are held back, then deliver acknowledgements to see which frame
 * is released. Time is manual, since the choice among waiting cameras depends on when each was
 * last served. The rest covers wrong acknowledgements, power-user claims, uid limits and the order
 * of the handshake answer.
 */
#include "Payloads.h"

#include "lumivex/Logger.h"
#include "lumivex/Timestamp.h"
#include "lumivex/net/RecycledFrame.h"
#include "lumivex/streaming/ClientStreamingSocket.h"
#include "lumivex/streaming/ServerStreamingSocket.h"
#include "lumivex/streaming/testing/StreamingHarness.h"

#include "common/testing/LogCapture.h"
#include "common/testing/ManualClock.h"

#include "common/testing/ParamNames.h"

#include <gtest/gtest.h>

namespace lumivex::testing {
namespace {

using Log = common::testing::LogCapture<Logger>;
using Clock = common::testing::ManualClock<Timestamp, std::int64_t>;

// The timestamp is how the tests recognise a frame after it was sent, so frames that must be told
// apart need different ones.
net::SharedFrame frameOf(std::uint32_t cameraUid, std::uint64_t timestamp)
{
    auto frame = std::make_shared<net::RecycledFrame>(32);
    frame->cameraUid = cameraUid;
    frame->timestamp = timestamp;
    return frame;
}

// The third fixed false is the power-user claim; PowerUser builds its own request to set it.
std::vector<std::uint8_t> requestOf(bool frameSynchronized, bool perCamera)
{
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(fbs::CreateConnectionRequest(builder, 0, false, false, false, frameSynchronized, perCamera), "TCRT");
    return bytesOf(builder);
}

// A device side whose application has asked for frames and withholds its acknowledgements.
class FlowControl : public ::testing::Test {
protected:
    // The answer to the request is cleared, so that what is recorded afterwards comes from the
    // test's own frames.
    void accept(bool frameSynchronized, bool perCamera)
    {
        harness.deliver(packetOf(StreamingType::ConnectionRequest, requestOf(frameSynchronized, perCamera)));
        harness.clearSent();
    }
    // The cast is unchecked: the harness must hold the device side's socket.
    ServerStreamingSocket& socket() { return static_cast<ServerStreamingSocket&>(harness.socket()); }
    Camera* camera(std::uint32_t uid) { return harness.device().cameras()->item(uid); }
    // Timestamps count up from the first: 19 frames from 100 carry 100 to 118. The clock stands
    // still meanwhile, so all of them fall in one millisecond.
    void sendFrames(std::uint32_t uid, int count, std::uint64_t firstTimestamp)
    {
        for (int i = 0; i < count; ++i)
            socket().sendCameraFrame(camera(uid), frameOf(uid, firstTimestamp + std::uint64_t(i)));
    }
    // Acknowledgements name camera 2.
    void ack(StreamingType type) { harness.deliver(packetOf(type, samplePayload(type))); }
    // Camera uid and timestamp of each frame or depth map sent.
    std::vector<std::pair<std::uint32_t, std::uint64_t>> sentFrames() const
    {
        std::vector<std::pair<std::uint32_t, std::uint64_t>> frames;
        for (const auto& packet : harness.sent()) {
            if (packet->type() != StreamingType::Frame && packet->type() != StreamingType::DepthMap)
                continue;
            // Depth maps are read through the same table as frames.
            const auto* table = flatbuffers::GetRoot<net::fbs::Frame>(packet->buffer());
            // A table without a uid is listed as camera 0, which then fails the comparison instead
            // of dereferencing null.
            frames.emplace_back(table->uid() ? table->uid()->camera_uid() : 0u, table->timestamp());
        }
        return frames;
    }

    // Declared before the harness, so manual time is in place before the harness is built and
    // until it is gone.
    Clock clock {1000};
    StreamingHarness harness {true};
};

// Of the timestamps 100 to 118, the first 17 go out, up to 116. 117 has to wait and 118 takes its
// place, as a camera holds a single pending frame.
TEST_F(FlowControl, ConnectionWideSends17ThenKeepsTheNewestUntilADeviceFrameAck)
{
    accept(false, false);
    sendFrames(2, 19, 100);
    ASSERT_EQ(sentFrames().size(), 17u);
    EXPECT_EQ(sentFrames().back().second, 116u);
    EXPECT_EQ(socket().frameInTransferCount(), 17u);
    EXPECT_EQ(socket().cameraInfo(camera(2))->pendingFrame->timestamp, 118u) << "the 19th replaced the 18th";

    harness.clearSent();
    // A connection-wide acknowledgement passes over cameras already served in the current
    // millisecond; without this step 118 would go on waiting.
    clock.advance(1);
    ack(StreamingType::DeviceFrameAck);
    ASSERT_EQ(sentFrames().size(), 1u);
    EXPECT_EQ(sentFrames().front().second, 118u);
    EXPECT_FALSE(socket().cameraInfo(camera(2))->framePending);
}

// Camera 2 sends 100 to 102 and keeps 103 waiting; camera 5 just reaches its limit with three, so
// nothing of it waits. The acknowledgement names camera 2 and releases 103 with the clock unmoved,
// unlike in connection-wide counting.
TEST_F(FlowControl, PerCameraSendsThreeOfEachCamera)
{
    accept(false, true);
    ASSERT_TRUE(socket().perCameraCounting());
    sendFrames(2, 4, 100);
    sendFrames(5, 3, 200);
    EXPECT_EQ(sentFrames().size(), 6u);
    EXPECT_TRUE(socket().cameraInfo(camera(2))->framePending);
    EXPECT_FALSE(socket().cameraInfo(camera(5))->framePending);
    EXPECT_EQ(socket().frameInTransferCount(), 0u) << "nothing counted for the connection";

    harness.clearSent();
    ack(StreamingType::FrameAck);
    ASSERT_EQ(sentFrames().size(), 1u);
    EXPECT_EQ(sentFrames().front(), std::make_pair(2u, std::uint64_t(103)));
}

// Depth maps have their own limit per camera, even where frames are counted for the whole
// connection: 1 and 2 go out, 3 waits for the acknowledgement.
TEST_F(FlowControl, TwoDepthMapsInTransferPerCamera)
{
    accept(false, false);
    for (std::uint64_t t = 1; t <= 3; ++t)
        socket().sendCameraDepthMap(camera(2), frameOf(2, t));
    EXPECT_EQ(sentFrames().size(), 2u);
    harness.clearSent();
    ack(StreamingType::DepthMapAck);
    ASSERT_EQ(sentFrames().size(), 1u);
    EXPECT_EQ(sentFrames().front().second, 3u);
}

// Camera 5 is served at 1000 and camera 2 at 1010. One and sixteen frames fill the 17 places, so
// 500 and 600 both have to wait.
TEST_F(FlowControl, OldestCameraFirstAndNoneServedThisMillisecond)
{
    accept(false, false);
    sendFrames(5, 1, 10);
    clock.advance(10);
    sendFrames(2, 16, 100);
    sendFrames(2, 1, 500);
    sendFrames(5, 1, 600);
    harness.clearSent();

    ack(StreamingType::DeviceFrameAck);
    ASSERT_EQ(sentFrames().size(), 1u);
    EXPECT_EQ(sentFrames().front(), std::make_pair(5u, std::uint64_t(600))) << "camera 5 was served longest ago";

    // Camera 2 was also last served at 1010 and the clock has not moved, so this acknowledgement
    // frees a place that nobody may take yet.
    ack(StreamingType::DeviceFrameAck);
    EXPECT_EQ(sentFrames().size(), 1u) << "camera 5 was served in this very millisecond; camera 2 waits";
    EXPECT_TRUE(socket().cameraInfo(camera(2))->framePending);

    clock.advance(1);
    ack(StreamingType::DeviceFrameAck);
    ASSERT_EQ(sentFrames().size(), 2u);
    EXPECT_EQ(sentFrames().back(), std::make_pair(2u, std::uint64_t(500)));
}

// Unlike camera frames, a device frame over the limit is not kept: 18 is lost, and the
// acknowledgement only makes room for 19.
TEST_F(FlowControl, DeviceFramesBeyond17AreDroppedForGood)
{
    accept(true, false);
    auto deviceFrame = [](std::uint32_t id) {
        auto frame = std::make_shared<net::DeviceFrame>();
        frame->setId(id);
        frame->append(frameOf(2, id));
        return frame;
    };
    for (std::uint32_t id = 1; id <= 18; ++id)
        harness.device().setLastFrame(deviceFrame(id));
    // Sent packets are not cleared in this test, so the counts are totals: 17, still 17, then 18.
    const auto sentDeviceFrames = [this] {
        const auto types = harness.sentTypes();
        return std::count(types.begin(), types.end(), StreamingType::DeviceFrame);
    };
    EXPECT_EQ(sentDeviceFrames(), 17);
    ack(StreamingType::DeviceFrameAck);
    EXPECT_EQ(sentDeviceFrames(), 17) << "nothing waits";
    harness.device().setLastFrame(deviceFrame(19));
    EXPECT_EQ(sentDeviceFrames(), 18);
}

// The line is compared as a whole with the only one logged, so rewording the socket's message
// means changing it here too.
struct Misack {
    const char* name;
    StreamingType type;
    const char* line;
};

class Misacknowledged : public FlowControl, public ::testing::WithParamInterface<Misack> { };

// No frame was sent, so the count is 0, and counting is per connection: one case acknowledges more
// than was sent, the other uses the acknowledgement of the other mode. The log starts after the
// handshake to leave its lines out.
TEST_P(Misacknowledged, StopsTheConnection)
{
    accept(false, false);
    Log log;
    ack(GetParam().type);
    EXPECT_TRUE(harness.ended());
    EXPECT_EQ(log.onlyLineWithoutAddress(), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(Streaming, Misacknowledged,
    ::testing::Values(Misack {"DeviceFrameAckAtZero", StreamingType::DeviceFrameAck,
                          "error Receive DeviceFrameAck from client, but _frameInTransferCount is 0. Kill the connection."},
        Misack {"FrameAckCountedPerConnection", StreamingType::FrameAck,
            "error Receive FrameAck from client that requested not to use FrameAck but old protocol with "
            "DeviceFrameAck for every camera frame.This hide a bug client side."}),
    common::testing::ByName());

// Drops every frame, as a processor failing on each would.
class DroppingProcessor : public IFrameProcessor {
public:
    // Completes before returning; null stands for "no frame to send".
    void process(const net::SharedFrame&, Done done) override { done(nullptr); }
};

// Ten frames exceed the limit of three per camera. If a dropped frame kept its place, the count
// would not be back at 0 and later frames would have to wait.
TEST_F(FlowControl, AFrameTheProcessorDropsGivesItsPlaceBack)
{
    socket().setFrameProcessor(std::make_shared<DroppingProcessor>());
    accept(false, true);
    Log log;
    sendFrames(2, 10, 100);
    EXPECT_TRUE(sentFrames().empty());
    EXPECT_EQ(socket().cameraInfo(camera(2))->frameInTransferCount, 0u);
    EXPECT_FALSE(log.contains("bottleneck")) << log.text();
}

struct PowerClaim {
    const char* name;
    QStringList powerUserAddresses;
    bool applied;
};

class PowerUser : public FlowControl, public ::testing::WithParamInterface<PowerClaim> { };

// An application claiming power-user rights changes the stereo pairs only from a listed address.
TEST_P(PowerUser, GrantedOnlyToListedPeers)
{
    socket().setPeerAddress(QStringLiteral("192.0.2.9"));
    socket().setPowerUserAddresses(GetParam().powerUserAddresses);
    flatbuffers::FlatBufferBuilder builder;
    // The last flag given is the claim under test.
    builder.Finish(fbs::CreateConnectionRequest(builder, 0, false, false, true), "TCRT");
    harness.deliver(packetOf(StreamingType::ConnectionRequest, bytesOf(builder)));
    EXPECT_EQ(socket().powerUser(), GetParam().applied);
    harness.deliver(packetOf(StreamingType::FundamentalStereoMatrix, samplePayload(StreamingType::FundamentalStereoMatrix)));
    // The refused cases expect null, so the sample matrix must be for a pair the test device does
    // not hold beforehand.
    EXPECT_EQ(harness.device().getFundamentalStereoMatrix(5, 2) != nullptr, GetParam().applied);
    EXPECT_EQ(harness.ended(), !GetParam().applied);
}

INSTANTIATE_TEST_SUITE_P(Streaming, PowerUser,
    ::testing::Values(PowerClaim {"NobodyByDefault", {}, false},
        PowerClaim {"OtherPeerListed", {QStringLiteral("192.0.2.10")}, false},
        PowerClaim {"PeerListed", {QStringLiteral("192.0.2.9")}, true}),
    common::testing::ByName());

// The erase request for 300 is refused and yields null, while a device frame id is only reduced:
// 300 - 256 = 44. The client is never started; it just builds the packet.
TEST_F(FlowControl, CameraUidsBeyondEightBitsAreRefusedAndIdsCutToTheirLowByte)
{
    Log log;
    EXPECT_EQ(socket().createEraseCameraPacket(300), nullptr);
    EXPECT_TRUE(log.contains("Refuse to send EraseCameraRequest for camera 300")) << log.text();
    ClientStreamingSocket client(&harness.device());
    net::DeviceFrame deviceFrame;
    deviceFrame.setId(300);
    const auto ack = client.createDeviceFrameAck(deviceFrame);
    ASSERT_NE(ack, nullptr);
    EXPECT_EQ(flatbuffers::GetRoot<fbs::DeviceFrameAck>(ack->buffer())->id(), 44);
}

TEST_F(FlowControl, HandshakeAnswerSendsTheModelInOrder)
{
    // Set before the request, so that the answer has a latest device frame to include.
    harness.device().setLastFrame(std::make_shared<net::DeviceFrame>());
    harness.deliver(packetOf(StreamingType::ConnectionRequest, requestOf(false, false)));
    const std::vector<StreamingType> expected {StreamingType::Device, StreamingType::Camera, StreamingType::Camera,
        StreamingType::FundamentalStereoMatrix, StreamingType::DeviceFrame, StreamingType::ConnectionDone};
    ASSERT_EQ(harness.sentTypes(), expected);
    // Packets 1 and 2 are the two cameras, which follow the device in ascending uid.
    const auto* first = flatbuffers::GetRoot<fbs::Camera>(harness.sent()[1]->buffer());
    const auto* second = flatbuffers::GetRoot<fbs::Camera>(harness.sent()[2]->buffer());
    EXPECT_EQ(first->uid(), 2u);
    EXPECT_EQ(second->uid(), 5u);
    EXPECT_EQ(socket().frameInTransferCount(), 1u) << "the latest device frame counts";
}

} // namespace
} // namespace lumivex::testing
