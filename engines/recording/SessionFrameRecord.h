#pragma once

#include "lumivex/net/Frame.h"
#include "lumivexio/Schema.h"

#include <cstdint>

namespace tesmir {

// Fills `record` (reused: its sample vectors keep their capacity) with the session form of a
// camera frame: samples in the vector the pixel depth selects, DepthMap stored as Y, the
// translation in the record's sign convention, uid under the recording device's uid and the
// given host milliseconds. False, leaving `record` half-filled, for depths above 32 bits.
bool toSessionRecordFrame(const lumivex::net::Frame& frame, std::uint32_t deviceUid, std::uint64_t hostMs,
    bapi::lumivexio::v1::CameraFrameT& record);

} // namespace tesmir
