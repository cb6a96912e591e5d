#pragma once

#include "lumivex/Crc.h"
#include "lumivex/net/PacketSource.h"
#include "lumivex/net/TRecycledPacket.h"

#include "common/recycler/RingWithPool.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace lumivex::net {

// Why a packet reader returned: Waiting for more bytes, or what broke the stream.
enum class PacketReadStatus { Waiting, ShortHeader, EmptyPayload, PayloadTooLarge, WrongCrc };

// Cuts the byte stream of one framed link into packets: a fixed-size header, then its payload.
// `Header` is the link's header codec (SIZE, Bytes, encode/decode, `length` and `crc`, the
// `Packet` kind, whether an empty payload is allowed, and `describe` for what else the header
// tells of the packet); `CrcRule::applies` says whether a payload's CRC-32/MPEG-2 is checked.
// Payloads are read straight into recycled packets: a 24-slot ring, and when neither slot it
// looks at is free (packets held out of order, or many in flight), a pool of up to 1000 more, so
// a steady stream allocates nothing once warm; a packet is never read into while anyone else
// holds it (recycler::isFree). A header is taken only once all its bytes are there. A length above the cap
// (or of 0 where the link allows no empty payload), a short header read or a wrong CRC breaks
// the stream before anything of it is handed on or allocated; the caller then drops the
// connection.
template <class Header, class CrcRule>
class TPacketReader {
public:
    static constexpr std::size_t RING_SIZE = 24;
    static constexpr std::size_t POOL_LIMIT = 1000;
    // Room for the largest streamed device frame: 4 cameras of 16-bit 1920x1200 take 18.4 MB.
    static constexpr std::uint64_t DEFAULT_MAX_PAYLOAD_SIZE = 64ull * 1024 * 1024;

    using Codec = Header;
    using Rule = CrcRule;
    using Packet = typename Header::Packet;
    using RecycledPacket = TRecycledPacket<Packet>;
    using Packets = recycler::RingWithPool<RecycledPacket, RING_SIZE>;
    using Status = PacketReadStatus;
    using Deliver = std::function<void(const std::shared_ptr<Packet>&)>;

    // Reads and delivers every packet the source completes, in order.
    Status read(PacketSource& source, const Deliver& deliver)
    {
        for (;;) {
            if (!_current) {
                const auto status = readHeader(source);
                if (status != Status::Waiting) {
                    resetCurrentBuffer();
                    return status;
                }
                if (!_current)
                    return Status::Waiting;
            }
            if (!readPayload(source))
                return Status::Waiting;
            if (CrcRule::applies(_useCrc, _header)
                && ::lumivex::Crc::compute(_current->buffer(), _current->length()) != _header.crc) {
                resetCurrentBuffer();
                return Status::WrongCrc;
            }
            const std::shared_ptr<Packet> packet = std::move(_current);
            resetCurrentBuffer();
            deliver(packet);
        }
    }

    // Drops a partly read packet; the next bytes start with a header.
    void resetCurrentBuffer()
    {
        _current.reset();
        _header = {};
        _bytesExpected = 0;
        _bytesRead = 0;
    }

    // Also lets go of every packet of the ring and the pool.
    void releaseRing()
    {
        resetCurrentBuffer();
        _packets.clear();
    }

    bool useCrc() const { return _useCrc; }
    void setUseCrc(bool value) { _useCrc = value; }
    std::uint64_t maxPayloadSize() const { return _maxPayloadSize; }
    void setMaxPayloadSize(std::uint64_t value) { _maxPayloadSize = value; }

    // Whether a payload is being read.
    bool hasCurrentPacket() const { return _current != nullptr; }
    const Packets& packets() const { return _packets; }

private:
    Status readHeader(PacketSource& source)
    {
        if (source.available() < Header::SIZE)
            return Status::Waiting;
        typename Header::Bytes bytes {};
        if (source.read(bytes.data(), bytes.size()) != bytes.size())
            return Status::ShortHeader;
        const auto header = Header::decode(bytes.data());
        if (header.length == 0 && !Header::EMPTY_PAYLOAD_ALLOWED)
            return Status::EmptyPayload;
        // Checked before anything is allocated: a peer can never make us hold more than the cap.
        if (header.length > _maxPayloadSize)
            return Status::PayloadTooLarge;
        _header = header;
        _current = _packets.make(std::size_t(header.length));
        header.describe(*_current);
        _bytesExpected = header.length;
        _bytesRead = 0;
        return Status::Waiting;
    }

    // True once the whole payload of the current packet is in.
    bool readPayload(PacketSource& source)
    {
        while (_bytesExpected > 0) {
            if (source.available() == 0)
                return false;
            const auto count = source.read(_current->buffer() + _bytesRead, _bytesExpected);
            if (count == 0)
                return false;
            _bytesRead += count;
            _bytesExpected -= count;
        }
        return true;
    }

    bool _useCrc = CrcRule::DEFAULT_USE_CRC;
    std::uint64_t _maxPayloadSize = DEFAULT_MAX_PAYLOAD_SIZE;
    Packets _packets {POOL_LIMIT};
    std::shared_ptr<RecycledPacket> _current;
    Header _header;
    std::uint64_t _bytesExpected = 0;
    std::uint64_t _bytesRead = 0;
};

} // namespace lumivex::net
