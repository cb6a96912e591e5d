#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace lumivex::net::tcp {

// The 8 bytes before each payload of the tracking-core link: payload length, then the payload's
// CRC (0 when the sender does not check), both unsigned 32-bit little-endian.
struct FrameHeader {
    static constexpr std::size_t SIZE = 8;
    using Bytes = std::array<std::uint8_t, SIZE>;

    std::uint32_t length = 0;
    std::uint32_t crc = 0;

    Bytes encode() const;
    static FrameHeader decode(const std::uint8_t* bytes);
};

} // namespace lumivex::net::tcp
