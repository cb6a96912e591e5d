#pragma once

#include <cstdint>

namespace lumivexio {

// A camera frame's samples held outside its record (a received frame's buffer), written as
// though they were in the record's vector of their width without being copied there first.
struct CameraFrameSamples {
    const void* data = nullptr;
    // Samples, not bytes.
    std::uint32_t count = 0;
    // Bytes per sample: 1 for `data`, 2 for `data2`, 4 for `data4`.
    std::uint8_t width = 1;

    std::uint64_t bytes() const { return std::uint64_t(count) * width; }
};

} // namespace lumivexio
