#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace lumivex {

// The 12 bytes before each payload of the streaming link: payload length, packet type and CRC
// (0 when the CRC rule does not apply), each unsigned 32-bit little-endian.
struct StreamingHeader {
    static constexpr std::size_t SIZE = 12;
    using Bytes = std::array<std::uint8_t, SIZE>;

    std::uint32_t length = 0;
    std::uint32_t type = 0;
    std::uint32_t crc = 0;

    Bytes encode() const;
    static StreamingHeader decode(const std::uint8_t* bytes);
    // Type 1 carries its CRC whatever the connection's setting.
    static bool crcApplies(bool useCrc, std::uint32_t type) { return useCrc || type == 1; }
};

} // namespace lumivex
