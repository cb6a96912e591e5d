#pragma once

#include "lumivex/net/Frame.h"
#include "lumivexio/CameraFrameSamples.h"
#include "lumivexio/Schema.h"

#include <cstdint>

namespace tesmir {

// Fills `record` (reused: its sample vectors keep their capacity) with the session form of a
// camera frame: samples in the vector the pixel depth selects, DepthMap stored as Y, the
// translation in the record's sign convention, uid under the recording device's uid and the
// given host milliseconds. False, leaving `record` half-filled, for depths above 32 bits.
bool toSessionRecordFrame(const lumivex::net::Frame& frame, std::uint32_t deviceUid, std::uint64_t hostMs,
    bapi::lumivexio::v1::CameraFrameT& record);
// The same, its sample vectors left empty: for a write that takes the samples apart.
bool toSessionRecordFrameWithoutSamples(const lumivex::net::Frame& frame, std::uint32_t deviceUid,
    std::uint64_t hostMs, bapi::lumivexio::v1::CameraFrameT& record);
// The frame's samples as the record keeps them, in the frame's own buffer: the width its pixel
// depth selects, none when the frame has no buffer of that width.
lumivexio::CameraFrameSamples sessionRecordSamples(const lumivex::net::Frame& frame);

} // namespace tesmir
