#pragma once

#include "lumivex/streaming/StreamingPacket.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace lumivex {

// The 12 bytes before each payload of the streaming link: payload length, packet type and CRC
// (0 when the CRC rule does not apply), each unsigned 32-bit little-endian. A payload may be
// empty.
struct StreamingHeader {
    static constexpr std::size_t SIZE = 12;
    static constexpr bool EMPTY_PAYLOAD_ALLOWED = true;
    using Bytes = std::array<std::uint8_t, SIZE>;
    using Packet = StreamingPacket;

    std::uint32_t length = 0;
    std::uint32_t type = 0;
    std::uint32_t crc = 0;

    Bytes encode() const;
    static StreamingHeader decode(const std::uint8_t* bytes);
    // Gives the packet its type and whether it is empty.
    void describe(StreamingPacket& packet) const;
};

} // namespace lumivex
