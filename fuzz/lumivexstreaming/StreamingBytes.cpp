/*
 * Builds sample byte streams for the two ends of the streaming link and feeds given bytes to
 * either end. A stream starts from a filled test device; a socket of the sending end creates the
 * packets, and append turns them into wire bytes on one growing vector, so call order is send
 * order. The server flag names the receiving end throughout, so a stream must be fed with the flag
 * it was sampled with.
 */
#include "fuzz/lumivexstreaming/StreamingBytes.h"

#include "lumivex/Version.h"
#include "lumivex/net/RecycledFrame.h"
#include "lumivex/streaming/ClientStreamingSocket.h"
#include "lumivex/streaming/ServerStreamingSocket.h"
#include "lumivex/streaming/testing/StreamingHarness.h"

namespace lumivex::fuzz {

namespace {

using testing::wireOf;
using Bytes = std::vector<std::uint8_t>;

// The crc flag is set only for the connection request, which opens the application's stream.
void append(Bytes& stream, const SharedStreamingPacket& packet, bool crc = false)
{
    const Bytes payload(packet->buffer(), packet->buffer() + packet->length());
    const auto wire = wireOf(std::uint32_t(packet->type()), payload, crc);
    stream.insert(stream.end(), wire.begin(), wire.end());
}

net::SharedFrame frameOf(std::uint32_t cameraUid, std::uint64_t timestamp)
{
    // The 32 bytes are one per pixel of the 8 by 4 picture, numbered 0 to 31.
    auto frame = std::make_shared<net::RecycledFrame>(32);
    frame->cameraUid = cameraUid;
    frame->timestamp = timestamp;
    frame->hasConfiguration = true;
    frame->width = 8;
    frame->height = 4;
    for (std::uint32_t i = 0; i < frame->length(); ++i)
        frame->buffer()[i] = std::uint8_t(i);
    return frame;
}

// What the device side sends: its handshake, then frames and commands.
Bytes deviceStream()
{
    Device device;
    testing::fillTestDevice(device);
    ServerStreamingSocket server(&device);
    Bytes stream;
    append(stream, server.createDevicePacket(0));
    append(stream, server.createCameraPacket(2, 0));
    append(stream, server.createCameraPacket(5, 0));
    append(stream, server.createFundamentalStereoMatrix(2, 5));
    append(stream, server.createConnectionDone());
    append(stream, server.createFramePacket(*frameOf(2, 1000)));
    net::DeviceFrame deviceFrame;
    deviceFrame.setId(300);
    deviceFrame.append(frameOf(2, 1001));
    deviceFrame.append(frameOf(5, 1001));
    // Evaluated only after both frames, which share timestamp 1001, are in.
    deviceFrame.forceEvaluateMeta();
    append(stream, server.createDeviceFramePacket(deviceFrame));
    append(stream, server.createDepthMapPacket(*frameOf(5, 1002)));
    append(stream, server.createDeviceSetIRDimmer(42));
    append(stream, server.createDeviceSetShutter(true));
    // The pair goes before camera 5, one of its two members.
    append(stream, server.createEraseFundamentalStereoMatrix(2, 5));
    append(stream, server.createEraseCameraPacket(5));
    return stream;
}

// What an application sends: its request, then its model and commands.
Bytes applicationStream()
{
    Device device;
    testing::fillTestDevice(device);
    ClientStreamingSocket client(&device);
    Bytes stream;
    append(stream, client.createConnectionRequest(), true);
    append(stream, client.createDevicePacket(0));
    append(stream, client.createCameraPacket(2, 0));
    append(stream, client.createDeviceSetIRDimmer(7));
    append(stream, client.createDeviceSetShutter(false));
    flatbuffers::FlatBufferBuilder builder;
    // Finished and wrapped here, since this packet comes from no socket method.
    builder.Finish(fbs::CreateCameraConfig(builder, 1), "TCCG");
    append(stream, testing::packetOf(StreamingType::CameraConfig, testing::bytesOf(builder)));
    return stream;
}

} // namespace

bool streamingBytes(const std::uint8_t* data, std::size_t size, bool isServer)
{
    testing::StreamingHarness harness(isServer);
    harness.feed(data, size);
    return !harness.ended();
}

std::vector<std::uint8_t> sampleStream(bool isServer) { return isServer ? applicationStream() : deviceStream(); }

} // namespace lumivex::fuzz
