#pragma once

#include "lumivex/net/Packet.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace lumivex::net::tcp {

// The 8 bytes before each payload of the tracking-core link: payload length, then the payload's
// CRC (0 when the sender does not check), both unsigned 32-bit little-endian. A payload is never
// empty.
struct FrameHeader {
    static constexpr std::size_t SIZE = 8;
    static constexpr bool EMPTY_PAYLOAD_ALLOWED = false;
    using Bytes = std::array<std::uint8_t, SIZE>;
    using Packet = net::Packet;

    std::uint32_t length = 0;
    std::uint32_t crc = 0;

    Bytes encode() const;
    static FrameHeader decode(const std::uint8_t* bytes);
    // The header tells nothing of the packet beyond its length.
    void describe(Packet&) const {}
};

} // namespace lumivex::net::tcp
