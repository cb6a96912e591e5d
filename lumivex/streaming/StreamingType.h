#pragma once

#include <cstdint>

namespace lumivex {

// The kind of a packet on the camera streaming link, unsigned 32-bit on the wire.
enum class StreamingType : std::uint32_t {
    ConnectionRequest = 1,
    Device = 2,
    Camera = 3,
    DeviceFrame = 4,
    Frame = 5,
    DeviceFrameAck = 6,
    ErrorReport = 7,
    CameraConfig = 8,
    DeviceConfig = 9,
    FundamentalStereoMatrix = 10,
    EraseCameraRequest = 11,
    ConnectionDone = 12,
    FrameAck = 13,
    DepthMap = 14,
    DepthMapAck = 15,
    DeviceSetIRDimmer = 16,
    DeviceSetShutter = 17,
};

// The file identifier of the payload of each type; null for the frame tables, which carry none,
// and for unknown types.
constexpr const char* streamingIdentifier(StreamingType type)
{
    switch (type) {
    case StreamingType::ConnectionRequest: return "TCRT";
    case StreamingType::Device: return "TDEV";
    case StreamingType::Camera: return "TCAM";
    case StreamingType::DeviceFrameAck: return "TDFR";
    case StreamingType::ErrorReport: return "TERT";
    case StreamingType::CameraConfig: return "TCCG";
    case StreamingType::DeviceConfig: return "TDCG";
    case StreamingType::FundamentalStereoMatrix: return "TFSM";
    case StreamingType::EraseCameraRequest: return "TECR";
    case StreamingType::ConnectionDone: return "TCDN";
    case StreamingType::FrameAck:
    case StreamingType::DepthMapAck: return "TFRA";
    case StreamingType::DeviceSetIRDimmer: return "TDIR";
    case StreamingType::DeviceSetShutter: return "TDSH";
    default: return nullptr;
    }
}

} // namespace lumivex
