#pragma once

#include "lumivex/fbs/NotifyDevice_generated.h"

#include "replication/serialization/BufferCheck.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lumivex {

// A device announcement on the wire: one NotifyDevice buffer, finished without identifier, then
// the CRC-32/MPEG-2 of those bytes as four bytes, least significant first.
class NotifyDatagram {
public:
    static constexpr std::size_t TRAILER_SIZE = 4;
    // A datagram must be longer than this.
    static constexpr std::size_t MIN_EXCLUSIVE_SIZE = 8;
    static constexpr std::size_t MIN_PAYLOAD_SIZE = 12;

    // Finishes `builder` at `root`, without identifier, and returns its bytes with the trailer.
    static std::vector<std::uint8_t> build(flatbuffers::FlatBufferBuilder& builder, flatbuffers::Offset<fbs::NotifyDevice> root);

    // The payload followed by its trailer.
    static std::vector<std::uint8_t> frame(const std::uint8_t* payload, std::size_t size);

    // Whether the datagram is long enough and its trailer is the CRC of the bytes before it.
    static bool hasValidTrailer(const std::uint8_t* data, std::size_t size);

    // The root table of a payload (the datagram without its trailer) that verifies whole, with
    // or without identifier; null otherwise. A payload off an 8-byte boundary is verified and
    // read from an aligned copy in `scratch`, which must outlive the table.
    static const fbs::NotifyDevice* verifiedPayload(
        const std::uint8_t* payload, std::size_t size, netrep::serialization::AlignedBytes& scratch);
};

} // namespace lumivex
