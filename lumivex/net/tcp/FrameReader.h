#pragma once

#include "lumivex/net/Packet.h"
#include "lumivex/net/TRecycledPacket.h"

#include "common/recycler/Circular.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace lumivex::net::tcp {

// Cuts a byte stream into the packets of the tracking-core link. Payloads are read straight into
// packets of a 24-slot ring, so a steady stream allocates nothing once warm; a header is taken
// only once its 8 bytes are there. A length of 0 or above the cap, a short header read or a
// wrong CRC breaks the stream: nothing of it is handed on and the caller drops the connection.
class FrameReader {
public:
    static constexpr std::size_t RING_SIZE = 24;
    static constexpr std::uint64_t DEFAULT_MAX_PAYLOAD_SIZE = 64ull * 1024 * 1024;

    using RecycledPacket = TRecycledPacket<Packet>;
    using Ring = recycler::Circular<RecycledPacket, RING_SIZE>;

    // Where the bytes come from: a connection, or bytes in memory.
    class Source {
    public:
        virtual ~Source() = default;
        virtual std::uint64_t available() const = 0;
        // Copies at most `maxLength` bytes; the count copied.
        virtual std::uint64_t read(std::uint8_t* data, std::uint64_t maxLength) = 0;
    };

    enum class Status { Waiting, ShortHeader, EmptyPayload, PayloadTooLarge, WrongCrc };
    using Deliver = std::function<void(const SharedPacket&)>;

    // Reads and delivers every packet the source completes, in order.
    Status read(Source& source, const Deliver& deliver);
    // Drops a partly read packet; the next bytes start with a header.
    void resetCurrentBuffer();

    bool useCrc() const { return _useCrc; }
    void setUseCrc(bool value) { _useCrc = value; }
    std::uint64_t maxPayloadSize() const { return _maxPayloadSize; }
    void setMaxPayloadSize(std::uint64_t value) { _maxPayloadSize = value; }

    // Whether a payload is being read.
    bool hasCurrentPacket() const { return _current != nullptr; }
    const Ring& ring() const { return _ring; }

private:
    Status readHeader(Source& source);

    bool _useCrc = true;
    std::uint64_t _maxPayloadSize = DEFAULT_MAX_PAYLOAD_SIZE;
    Ring _ring;
    std::shared_ptr<RecycledPacket> _current;
    std::uint64_t _bytesExpected = 0;
    std::uint64_t _bytesRead = 0;
    std::uint32_t _expectedCrc = 0;
};

} // namespace lumivex::net::tcp
