/*
 * Drives a complete streaming end through StreamingHarness and checks its answer to messages that
 * come to the wrong side, too early, twice or damaged. deliver() hands over a finished packet and
 * so exercises the routing alone, while feed() takes raw wire bytes, including broken headers. The
 * tables run against both ends: the device side ends the link, and the application side also
 * restarts it. State of the device is noted before the input and compared after it, to show that a
 * refused message changed nothing. The last tests cover frames after a completed handshake and the
 * single sending of the application's model.
 */
#include "Payloads.h"

#include "lumivex/Logger.h"
#include "lumivex/streaming/ClientStreamingSocket.h"
#include "lumivex/streaming/ServerStreamingSocket.h"
#include "lumivex/streaming/StreamingPacketReader.h"
#include "lumivex/streaming/testing/StreamingHarness.h"

#include "common/testing/LogCapture.h"
#include "common/testing/MallocCounter.h"

#include "common/testing/ParamNames.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <algorithm>
#include <string>

namespace lumivex::testing {
namespace {

using Log = common::testing::LogCapture<Logger>;
using Bytes = std::vector<std::uint8_t>;

// One message an end must never receive, or must ignore.
struct Refusal {
    const char* name;
    // The end that receives the message, not the one that sends it.
    bool isServer;
    StreamingType type;
    // Delivers the type with no payload at all instead of the sample one.
    bool empty;
    // The one line logged, without its "[address] " prefix; empty when nothing is logged.
    const char* line;
    // Whether the link must be ended; false means that the message is ignored and the link lives
    // on.
    bool ends;
};

class Refused : public ::testing::TestWithParam<Refusal> { };

TEST_P(Refused, EndsTheLinkAsItsSideDoesAndAppliesNothing)
{
    const auto& row = GetParam();
    StreamingHarness harness(row.isServer);
    // Noted before delivery, because the harness device may already hold cameras and pairs; only a
    // change in their number counts.
    const auto cameras = harness.device().cameras()->rows().size();
    const auto pairs = harness.device().fundamentalStereoMatrices()->rows().size();
    const auto payload = row.empty ? Bytes() : samplePayload(row.type);
    // Created after the sample payload, so that lines logged while building it are not counted as
    // the answer to the delivery.
    Log log;
    harness.deliver(packetOf(row.type, payload));

    EXPECT_EQ(harness.ended(), row.ends);
    // The condition covers both terms: only an application row that ends the link expects 1.
    // ApplicationIgnoresErrorReport keeps its link and expects 0.
    EXPECT_EQ(harness.restarts(), !row.isServer && row.ends ? 1 : 0) << "the application side reconnects";
    // `line` must not be null, since its first character is read. An empty one demands a silent
    // log, any other exactly one line.
    if (*row.line)
        EXPECT_EQ(log.onlyLineWithoutAddress(), row.line);
    else
        EXPECT_EQ(log.text(), "");
    EXPECT_EQ(harness.device().cameras()->rows().size(), cameras);
    EXPECT_EQ(harness.device().fundamentalStereoMatrices()->rows().size(), pairs);
    // Checked for the device side only, because the application has a connection request of its
    // own among its sent messages.
    EXPECT_TRUE(harness.sent().empty() || !row.isServer) << "the device side answers nothing";
}

// The texts are compared in full, so a reworded log message needs its row changed too. Types 0 and
// 18 have no case in samplePayload, so their rows deliver an empty payload; they give a warning,
// not an error, and keep the link.
INSTANTIATE_TEST_SUITE_P(Streaming, Refused,
    ::testing::Values(
        Refusal {"DeviceConnectionDone", true, StreamingType::ConnectionDone, false,
            "error Receive ConnectionDone on Server. Stop. Client should never send ConnectionDone.", true},
        Refusal {"DeviceEmptyConnectionDone", true, StreamingType::ConnectionDone, true,
            "error Receive ConnectionDone on Server. Stop. Client should never send ConnectionDone.", true},
        Refusal {"DeviceDeviceFrame", true, StreamingType::DeviceFrame, false,
            "error Receive net::DeviceFrame on Server side", true},
        Refusal {"DeviceFrame", true, StreamingType::Frame, false, "error Receive net::Frame on Server side", true},
        Refusal {"DeviceDepthMap", true, StreamingType::DepthMap, false,
            "error Receive net::Frame (DepthMap) on Server side", true},
        Refusal {"DeviceErrorReport", true, StreamingType::ErrorReport, false,
            "error Receive ErrorReport on Server side", true},
        Refusal {"DeviceCameraConfigFirst", true, StreamingType::CameraConfig, false,
            "error Receive CameraConfig but: Connection Request haven't been handled, Close the client :0", true},
        Refusal {"DeviceDeviceConfigFirst", true, StreamingType::DeviceConfig, false,
            "error Receive DeviceConfig but: Connection Request haven't been handled, Close the client :0", true},
        Refusal {"DeviceStereoPairFromNormalUser", true, StreamingType::FundamentalStereoMatrix, false,
            "error Receive FundamentalStereoMatrix on Server side from non power user", true},
        Refusal {"ApplicationRequest", false, StreamingType::ConnectionRequest, false,
            "error Receive ConnectionRequest on Client side", true},
        Refusal {"ApplicationDeviceFrameAck", false, StreamingType::DeviceFrameAck, false,
            "error Receive DeviceFrameAck on Client side", true},
        Refusal {"ApplicationFrameAck", false, StreamingType::FrameAck, false,
            "error Receive FrameAck on Client side", true},
        Refusal {"ApplicationDepthMapAck", false, StreamingType::DepthMapAck, false,
            "error Receive FrameAck Depth Map on Client side", true},
        Refusal {"ApplicationCameraConfig", false, StreamingType::CameraConfig, false,
            "error Receive CameraConfig on Client side", true},
        Refusal {"ApplicationDeviceConfig", false, StreamingType::DeviceConfig, false,
            "error Receive DeviceConfig on Client side", true},
        Refusal {"ApplicationFrameBeforeDevice", false, StreamingType::Frame, false,
            "error Receive net::Frame without receiving first Device description or at least one Camera", true},
        Refusal {"ApplicationCameraBeforeDevice", false, StreamingType::Camera, false,
            "error Receive Camera without receiving any device first. Restart", true},
        Refusal {"ApplicationIgnoresErrorReport", false, StreamingType::ErrorReport, false, "", false},
        Refusal {"TypeZero", true, StreamingType(0), false, "warning Receive Unknown packet 0", false},
        Refusal {"TypeEighteen", false, StreamingType(18), false, "warning Receive Unknown packet 18", false}),
    common::testing::ByName());

// Bytes of a hostile peer: each ends the link as its side does, before anything is applied or
// allocated beyond what the stream itself holds.
struct Hostile {
    const char* name;
    bool isServer;
    // A function instead of the bytes, so that a stream is built inside its own test and not while
    // the table is set up. The lambdas in the table capture nothing and therefore convert to this
    // pointer.
    Bytes (*stream)();
    bool ends;
};

// A header that promises `length` bytes, followed by only 64 bytes of filler. The reader has to
// refuse it from the header, without waiting for the payload or reserving room for it.
Bytes headerOnly(std::uint32_t length)
{
    auto wire = wireOf(std::uint32_t(StreamingType::ConnectionRequest), {}, false);
    // The length goes into the first four bytes, least significant first: 0x80000000 becomes 00 00
    // 00 80.
    wire[0] = std::uint8_t(length);
    wire[1] = std::uint8_t(length >> 8);
    wire[2] = std::uint8_t(length >> 16);
    wire[3] = std::uint8_t(length >> 24);
    wire.resize(wire.size() + 64, 0xAB);
    return wire;
}

// Written with a checksum, because the reader checks type 1 even when checking is off for the
// other types.
Bytes request() { return wireOf(1, samplePayload(StreamingType::ConnectionRequest), true); }

Bytes deviceWithCameraIdentifier()
{
    auto payload = samplePayload(StreamingType::Device);
    // Replaces only the identifier in bytes 4 to 7; the remaining payload stays as the socket
    // wrote it, so the identifier alone must cause the refusal.
    std::copy_n("TCAM", 4, payload.begin() + 4);
    // The request goes first, so that a missing handshake cannot be the reason why the link ends.
    return concat({request(), wireOf(2, payload, false)});
}

class HostilePeer : public ::testing::TestWithParam<Hostile> { };

TEST_P(HostilePeer, EndsTheLinkWithNothingApplied)
{
    const auto& row = GetParam();
    StreamingHarness harness(row.isServer);
    const auto name = harness.device().name();
    const auto cameras = harness.device().cameras()->rows().size();
    // Built before the counter starts, so the test's own stream does not count towards the peak.
    const auto stream = row.stream();
    common::testing::MallocCounter heap;
    harness.feed(stream.data(), stream.size());
    // One MiB leaves room for ordinary work but is far below the 2 GiB and 4 GiB that the headers
    // announce.
    EXPECT_LT(heap.peakGrowth(), std::ptrdiff_t(1024 * 1024)) << "nothing sized by the peer's length";
    EXPECT_EQ(harness.ended(), row.ends);
    EXPECT_EQ(harness.device().name(), name);
    EXPECT_EQ(harness.device().cameras()->rows().size(), cameras);
}

INSTANTIATE_TEST_SUITE_P(Streaming, HostilePeer,
    ::testing::Values(Hostile {"Length2GiB", true, [] { return headerOnly(0x80000000u); }, true},
        Hostile {"Length4GiB", true, [] { return headerOnly(0xFFFFFFFFu); }, true},
        Hostile {"LengthCapPlusOne", false,
            [] { return headerOnly(std::uint32_t(StreamingPacketReader::DEFAULT_MAX_PAYLOAD_SIZE + 1)); }, true},
        Hostile {"RequestWithWrongCrc",
            true,
            [] {
                auto wire = request();
                // Flips one bit of the checksum field and leaves the payload valid.
                wire[8] ^= 1;
                return wire;
            },
            true},
        Hostile {"ElevenBytes", true,
            [] {
                // The identifier is present and the checksum is written to match, so framing lets
                // the packet through and the check of the payload itself must refuse it.
                Bytes payload {0, 0, 0, 0, 'T', 'C', 'R', 'T', 0, 0, 0};
                return wireOf(1, payload, true);
            },
            true},
        Hostile {"DeviceWithCameraIdentifier", true, deviceWithCameraIdentifier, true},
        Hostile {"UnknownTypesKeepTheLink", true,
            [] { return concat({wireOf(0, {1, 2, 3}, false), wireOf(18, {}, false), request()}); }, false},
        Hostile {"FrameBeforeDevice", false, [] { return wireOf(5, samplePayload(StreamingType::Frame), false); },
            true},
        Hostile {"ConnectionDoneTwice", false,
            [] {
                const auto done = wireOf(12, samplePayload(StreamingType::ConnectionDone), false);
                return concat({done, done});
            },
            true},
        Hostile {"SecondRequest", true, [] { return concat({request(), request()}); }, true}),
    common::testing::ByName());

TEST(StreamingRouting, FramePayloadsNeedNoIdentifierAndElevenBytesNeverVerify)
{
    StreamingHarness harness(false);
    // Needed first: a frame that arrives before any device description ends the link, as the
    // tables above show.
    harness.completeHandshake();
    auto frame = samplePayload(StreamingType::Frame);
    // Overwrites the identifier only. A frame is still accepted and must reach camera 2, unlike a
    // device message with a foreign identifier.
    std::copy_n("JUNK", 4, frame.begin() + 4);
    Log log;
    harness.deliver(packetOf(StreamingType::Frame, frame));
    EXPECT_FALSE(harness.ended()) << log.text();
    ASSERT_NE(harness.device().cameras()->item(2), nullptr);
    EXPECT_NE(harness.device().cameras()->item(2)->frame(), nullptr);

    harness.deliver(packetOf(StreamingType::DeviceSetShutter, {0, 0, 0, 0, 'T', 'D', 'S', 'H', 0, 0, 0}));
    EXPECT_TRUE(harness.ended());
    EXPECT_TRUE(log.contains("error [")) << log.text();
    // The log spans both deliveries, so a count of one also shows that the frame with the
    // overwritten identifier raised no such line.
    EXPECT_EQ(log.count("Received unverified flatbuffer"), 1);
}

// A worker thread hands the handshake over in several event-loop turns; the cameras it creates
// still go back once, when the handshake ends, not also while it runs.
TEST(StreamingRouting, ApplicationSendsItsModelOnceWhenTheHandshakeSpansTurns)
{
    StreamingHarness harness(false);
    // A second device plays the remote side; the harness owns the one that is being filled from
    // these packets.
    Device served;
    fillTestDevice(served);
    // The packets below keep the order of a handshake, device first, because a camera that comes
    // before any device is refused.
    ServerStreamingSocket server(&served);
    for (const auto& packet : {server.createDevicePacket(0), server.createCameraPacket(2, 0),
             server.createCameraPacket(5, 0), server.createFundamentalStereoMatrix(2, 5)}) {
        harness.deliver(packet);
        // Runs the deferred calls after each packet. An end that did not hold its model back would
        // send it between two packets here.
        QCoreApplication::sendPostedEvents();
    }
    // The turns above have passed, and still only the opening request has gone out.
    EXPECT_EQ(harness.sentTypes(), std::vector {StreamingType::ConnectionRequest});

    harness.deliver(server.createConnectionDone());
    QCoreApplication::sendPostedEvents();
    auto sent = harness.sentTypes();
    // Both lists are sorted because the order of the messages is left open. Duplicates still
    // count: Camera stands twice, for cameras 2 and 5, and a second sending of the model would
    // make the lists differ.
    std::sort(sent.begin(), sent.end());
    std::vector expected {StreamingType::ConnectionRequest, StreamingType::Device, StreamingType::Camera,
        StreamingType::Camera, StreamingType::DeviceSetIRDimmer};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sent, expected);
}

} // namespace
} // namespace lumivex::testing
