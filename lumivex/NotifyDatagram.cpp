/*
 * Builds device announcements and opens received ones. On the way out, build() finishes the buffer
 * and frame() adds the checksum; on the way in, the trailer check takes the whole datagram, while
 * verifiedPayload() takes the length without the trailer.
 */
#include "lumivex/NotifyDatagram.h"

#include "lumivex/Crc.h"
#include "replication/serialization/BufferCheck.h"

#include <QtEndian>

namespace lumivex {

std::vector<std::uint8_t> NotifyDatagram::build(
    flatbuffers::FlatBufferBuilder& builder, flatbuffers::Offset<fbs::NotifyDevice> root)
{
    builder.Finish(root);
    return frame(builder.GetBufferPointer(), builder.GetSize());
}

std::vector<std::uint8_t> NotifyDatagram::frame(const std::uint8_t* payload, std::size_t size)
{
    std::vector<std::uint8_t> datagram(size + TRAILER_SIZE);
    std::copy(payload, payload + size, datagram.begin());
    // With a 20-byte payload the datagram is 24 bytes and the checksum fills bytes 20 to 23.
    qToLittleEndian<std::uint32_t>(Crc::compute(payload, size), datagram.data() + size);
    return datagram;
}

bool NotifyDatagram::hasValidTrailer(const std::uint8_t* data, std::size_t size)
{
    // Tested before the subtraction below, which would wrap for sizes under 4.
    if (!data || size <= MIN_EXCLUSIVE_SIZE)
        return false;
    const std::size_t payloadSize = size - TRAILER_SIZE;
    return qFromLittleEndian<std::uint32_t>(data + payloadSize) == Crc::compute(data, payloadSize);
}

const fbs::NotifyDevice* NotifyDatagram::verifiedPayload(
    const std::uint8_t* payload, std::size_t size, netrep::serialization::AlignedBytes& scratch)
{
    if (!payload || size < MIN_PAYLOAD_SIZE || size > FLATBUFFERS_MAX_BUFFER_SIZE)
        return nullptr;
    const auto aligned = scratch.of(payload, size);
    flatbuffers::Verifier verifier(aligned.data, aligned.size, netrep::serialization::verifierOptions(aligned.size));
    // Offsets come from the sender, so the table is only read once all of them are checked.
    if (!verifier.VerifyBuffer<fbs::NotifyDevice>(nullptr))
        return nullptr;
    return flatbuffers::GetRoot<fbs::NotifyDevice>(aligned.data);
}

} // namespace lumivex
