/*
 * Builds one payload for each message type, mostly by letting real sockets serialize a filled test
 * device and a small sample frame, so the bytes come from the code that sends them. The server
 * socket makes the device side's messages and the client socket the application's requests,
 * acknowledgements and settings; three types are written directly with a FlatBufferBuilder. The
 * result is a copy that does not depend on the sockets, which are gone when the function returns.
 */
#include "Payloads.h"

#include "lumivex/Device.h"
#include "lumivex/net/RecycledFrame.h"
#include "lumivex/streaming/ClientStreamingSocket.h"
#include "lumivex/streaming/ServerStreamingSocket.h"
#include "lumivex/streaming/testing/StreamingHarness.h"

namespace lumivex::testing {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies the payload out, since the packet handle is temporary; a null packet becomes an empty
// payload.
Bytes bytesOfPacket(const SharedStreamingPacket& packet)
{
    return packet ? Bytes(packet->buffer(), packet->buffer() + packet->length()) : Bytes();
}

std::shared_ptr<net::RecycledFrame> sampleFrame()
{
    // 32 equals the width times the height set below, 8 * 4, so change them together.
    auto frame = std::make_shared<net::RecycledFrame>(32);
    frame->cameraUid = 2;
    // PacketReaderTest.cpp expects this value back as the frame's hostTimestamp.
    frame->timestamp = 77;
    frame->hasConfiguration = true;
    frame->width = 8;
    frame->height = 4;
    return frame;
}

// `make` fills the builder and returns the root offset, which Finish then needs. FlatBuffers
// stores the four-character identifier in bytes 4 to 7, right after the root offset; tests
// overwrite it there.
template <class Make>
Bytes finished(const char* identifier, Make make)
{
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(make(builder), identifier);
    return bytesOf(builder);
}

} // namespace

std::vector<std::uint8_t> samplePayload(StreamingType type)
{
    // A new device for each call, so the edits made for the stereo pair below cannot leak into
    // another payload. It is declared before the sockets that point to it and outlives them.
    Device device;
    fillTestDevice(device);
    ServerStreamingSocket server(&device);
    ClientStreamingSocket client(&device);
    const auto sample = sampleFrame();
    const auto& frame = *sample;
    switch (type) {
    case StreamingType::ConnectionRequest: return bytesOfPacket(client.createConnectionRequest());
    case StreamingType::Device: return bytesOfPacket(server.createDevicePacket(0));
    case StreamingType::Camera: return bytesOfPacket(server.createCameraPacket(2, 0));
    case StreamingType::DeviceFrame: {
        net::DeviceFrame deviceFrame;
        deviceFrame.append(std::make_shared<net::RecycledFrame>(32));
        return bytesOfPacket(server.createDeviceFramePacket(deviceFrame));
    }
    case StreamingType::Frame: return bytesOfPacket(server.createFramePacket(frame));
    case StreamingType::DepthMap: return bytesOfPacket(server.createDepthMapPacket(frame));
    case StreamingType::DeviceFrameAck: return bytesOfPacket(client.createDeviceFrameAck(frame));
    case StreamingType::FrameAck: return bytesOfPacket(client.createFrameAck(frame));
    case StreamingType::DepthMapAck: return bytesOfPacket(client.createDepthMapAck(frame));
    case StreamingType::ErrorReport:
        return finished("TERT", [](auto& builder) { return fbs::CreateErrorReport(builder, 3); });
    case StreamingType::CameraConfig:
        return finished("TCCG", [](auto& builder) { return fbs::CreateCameraConfig(builder, 1); });
    case StreamingType::DeviceConfig:
        return finished("TDCG", [](auto& builder) { return fbs::CreateDeviceConfig(builder, 1); });
    case StreamingType::FundamentalStereoMatrix: {
        // Turns the pair (2, 5) into (5, 2) in two steps: the first makes it (5, 5), and the next
        // line must look it up under that key before it can set the right id.
        device.getFundamentalStereoMatrix(2, 5)->setLeftId(5);
        device.getFundamentalStereoMatrix(5, 5)->setRightId(2);
        return bytesOfPacket(server.createFundamentalStereoMatrix(5, 2));
    }
    case StreamingType::EraseCameraRequest: return bytesOfPacket(server.createEraseCameraPacket(2));
    case StreamingType::ConnectionDone: return bytesOfPacket(server.createConnectionDone());
    case StreamingType::DeviceSetIRDimmer: return bytesOfPacket(client.createDeviceSetIRDimmer(3));
    case StreamingType::DeviceSetShutter: return bytesOfPacket(client.createDeviceSetShutter(true));
    }
    // Reached for values without a case, such as StreamingType(0) in the routing tests, which
    // therefore deliver an empty payload.
    return {};
}

} // namespace lumivex::testing
