/*
 * Turns a byte source into whole packets, picking up wherever the previous call ran out of bytes.
 * `read` goes round header, payload and CRC check until the source runs dry or the stream proves
 * broken. The half-filled packet, its two counters and the expected CRC carry the state from one
 * call to the next.
 */
#include "lumivex/net/tcp/FrameReader.h"

#include "lumivex/net/tcp/Crc.h"
#include "lumivex/net/tcp/FrameHeader.h"

namespace lumivex::net::tcp {

// Waiting has two meanings here: too few bytes for a header, or a header accepted. The caller
// tells them apart by whether `_current` is set.
FrameReader::Status FrameReader::readHeader(Source& source)
{
    // Nothing is consumed until all 8 bytes are there, so a split header needs no state of its
    // own.
    if (source.available() < FrameHeader::SIZE)
        return Status::Waiting;
    FrameHeader::Bytes bytes {};
    if (source.read(bytes.data(), bytes.size()) != bytes.size())
        return Status::ShortHeader;
    const auto header = FrameHeader::decode(bytes.data());
    if (header.length == 0)
        return Status::EmptyPayload;
    // Checked before anything is allocated: a peer can never make us hold more than the cap.
    if (header.length > _maxPayloadSize)
        return Status::PayloadTooLarge;
    _expectedCrc = header.crc;
    _current = _ring.make(std::size_t(header.length));
    _bytesExpected = header.length;
    _bytesRead = 0;
    return Status::Waiting;
}

FrameReader::Status FrameReader::read(Source& source, const Deliver& deliver)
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
        while (_bytesExpected > 0) {
            if (source.available() == 0)
                return Status::Waiting;
            const auto count = source.read(_current->buffer() + _bytesRead, _bytesExpected);
            if (count == 0)
                return Status::Waiting;
            _bytesRead += count;
            _bytesExpected -= count;
        }
        if (_useCrc && Crc::compute(_current->buffer(), _current->length()) != _expectedCrc) {
            resetCurrentBuffer();
            return Status::WrongCrc;
        }
        const SharedPacket packet = std::move(_current);
        // The state is cleared before the callback runs, so the callback finds the reader between
        // two packets.
        resetCurrentBuffer();
        deliver(packet);
    }
}

void FrameReader::resetCurrentBuffer()
{
    _current.reset();
    _bytesExpected = 0;
    _bytesRead = 0;
    _expectedCrc = 0;
}

} // namespace lumivex::net::tcp
