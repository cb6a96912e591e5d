#pragma once

#include "lumivex/net/TRecycledPacket.h"
#include "lumivex/net/tcp/FrameReader.h"
#include "lumivex/streaming/StreamingPacket.h"

#include "common/recycler/Circular.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace lumivex {

// Cuts the byte stream of the streaming link into packets. Payloads are read straight into the
// packets of a 24-slot ring, so a steady stream allocates nothing once warm; a header is taken
// only once its 12 bytes are there. A header announcing more than the cap, a short header read or
// a wrong CRC breaks the stream before anything of it is handed on or allocated; the caller then
// drops the connection. Empty packets are handed on at once, without CRC check.
class StreamingPacketReader {
public:
    static constexpr std::size_t RING_SIZE = 24;
    // A 4-camera 16-bit 1920x1200 device frame takes 18.4 MB.
    static constexpr std::uint64_t DEFAULT_MAX_PAYLOAD_SIZE = 64ull * 1024 * 1024;

    using RecycledPacket = net::TRecycledPacket<StreamingPacket>;
    using Ring = recycler::Circular<RecycledPacket, RING_SIZE>;
    using Source = net::tcp::FrameReader::Source;

    enum class Status { Waiting, ShortHeader, PayloadTooLarge, WrongCrc };
    using Deliver = std::function<void(const SharedStreamingPacket&)>;

    // Reads and delivers every packet the source completes, in order.
    Status read(Source& source, const Deliver& deliver);
    // Drops a partly read packet; the next bytes start with a header.
    void resetCurrentBuffer();
    // Also lets go of every packet of the ring.
    void releaseRing();

    bool useCrc() const { return _useCrc; }
    void setUseCrc(bool value) { _useCrc = value; }
    std::uint64_t maxPayloadSize() const { return _maxPayloadSize; }
    void setMaxPayloadSize(std::uint64_t value) { _maxPayloadSize = value; }

    bool hasCurrentPacket() const { return _current != nullptr; }
    const Ring& ring() const { return _ring; }

private:
    Status readHeader(Source& source);

    bool _useCrc = false;
    std::uint64_t _maxPayloadSize = DEFAULT_MAX_PAYLOAD_SIZE;
    Ring _ring;
    std::shared_ptr<RecycledPacket> _current;
    std::uint64_t _bytesExpected = 0;
    std::uint64_t _bytesRead = 0;
    std::uint32_t _expectedCrc = 0;
};

} // namespace lumivex
