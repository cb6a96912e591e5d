#pragma once

#include "lumivex/net/Frame.h"
#include "lumivexio/Schema.h"

namespace lumivex {

// The record form of a camera frame: identity, timestamps, configuration with the type and
// format values unchanged, calibration, and the samples in the vector their depth selects
// (`data`, `data2` or `data4`, named by `data_type`; samples deeper than 32 bits are left out).
void toRecordFrame(const net::Frame& frame, bapi::lumivexio::v1::CameraFrameT& record);

} // namespace lumivex
