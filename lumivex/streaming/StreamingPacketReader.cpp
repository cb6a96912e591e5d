#include "lumivex/streaming/StreamingPacketReader.h"

#include "lumivex/Crc.h"
#include "lumivex/streaming/StreamingHeader.h"

namespace lumivex {

StreamingPacketReader::Status StreamingPacketReader::readHeader(Source& source)
{
    if (source.available() < StreamingHeader::SIZE)
        return Status::Waiting;
    StreamingHeader::Bytes bytes {};
    if (source.read(bytes.data(), bytes.size()) != bytes.size())
        return Status::ShortHeader;
    const auto header = StreamingHeader::decode(bytes.data());
    // Checked before anything is allocated: a peer can never make us hold more than the cap.
    if (header.length > _maxPayloadSize)
        return Status::PayloadTooLarge;
    _expectedCrc = header.crc;
    _current = _ring.make(std::size_t(header.length));
    _current->setType(StreamingType(header.type));
    _current->setEmpty(header.length == 0);
    _bytesExpected = header.length;
    _bytesRead = 0;
    return Status::Waiting;
}

StreamingPacketReader::Status StreamingPacketReader::read(Source& source, const Deliver& deliver)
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
        if (!_current->isEmpty() && StreamingHeader::crcApplies(_useCrc, std::uint32_t(_current->type()))
            && Crc::compute(_current->buffer(), _current->length()) != _expectedCrc) {
            resetCurrentBuffer();
            return Status::WrongCrc;
        }
        const SharedStreamingPacket packet = std::move(_current);
        resetCurrentBuffer();
        deliver(packet);
    }
}

void StreamingPacketReader::resetCurrentBuffer()
{
    _current.reset();
    _bytesExpected = 0;
    _bytesRead = 0;
    _expectedCrc = 0;
}

void StreamingPacketReader::releaseRing()
{
    resetCurrentBuffer();
    _ring.clear();
}

} // namespace lumivex
