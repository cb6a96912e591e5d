#include "lumivex/streaming/StreamingHeader.h"

namespace lumivex {

namespace {

void put(std::uint8_t* at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = std::uint8_t(value >> (8 * i));
}

std::uint32_t get(const std::uint8_t* at)
{
    return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 | std::uint32_t(at[3]) << 24;
}

} // namespace

StreamingHeader::Bytes StreamingHeader::encode() const
{
    Bytes bytes {};
    put(bytes.data(), length);
    put(bytes.data() + 4, type);
    put(bytes.data() + 8, crc);
    return bytes;
}

StreamingHeader StreamingHeader::decode(const std::uint8_t* bytes)
{
    return {get(bytes), get(bytes + 4), get(bytes + 8)};
}

void StreamingHeader::describe(StreamingPacket& packet) const
{
    packet.setType(StreamingType(type));
    packet.setEmpty(length == 0);
}

} // namespace lumivex
