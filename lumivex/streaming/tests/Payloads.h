#pragma once

#include "lumivex/streaming/StreamingType.h"

#include <cstdint>
#include <vector>

namespace lumivex::testing {

// A valid payload of each message type, as the peer would send it: the acknowledgements name
// camera 2, the frames come from camera 2, the stereo pair is (5, 2) with a matrix.
std::vector<std::uint8_t> samplePayload(StreamingType type);

} // namespace lumivex::testing
