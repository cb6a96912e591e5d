/*
 * Converts the frame header to and from its 8 wire bytes by explicit little-endian calls, so
 * length 9 is 09 00 00 00 on every host.
 */
#include "lumivex/net/tcp/FrameHeader.h"

#include <QtEndian>

namespace lumivex::net::tcp {

FrameHeader::Bytes FrameHeader::encode() const
{
    Bytes bytes {};
    qToLittleEndian<std::uint32_t>(length, bytes.data());
    qToLittleEndian<std::uint32_t>(crc, bytes.data() + 4);
    return bytes;
}

FrameHeader FrameHeader::decode(const std::uint8_t* bytes)
{
    return {qFromLittleEndian<std::uint32_t>(bytes), qFromLittleEndian<std::uint32_t>(bytes + 4)};
}

} // namespace lumivex::net::tcp
