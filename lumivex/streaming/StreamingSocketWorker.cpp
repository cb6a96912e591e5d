#include "lumivex/streaming/StreamingSocketWorker.h"

#include "lumivex/Crc.h"
#include "lumivex/Logger.h"
#include "lumivex/streaming/StreamingHeader.h"

#include <algorithm>
#include <cstdint>

namespace lumivex {

namespace {

auto address(const QObject* object) { return fmt::ptr(object); }

} // namespace

StreamingSocketWorker::StreamingSocketWorker(QObject* parent)
    : ::net::tcp::SocketWorker(parent)
{
}

void StreamingSocketWorker::setUseCrc(bool useCrc) { _reader.setUseCrc(useCrc); }

void StreamingSocketWorker::setMaxPayloadSize(qulonglong value) { _reader.setMaxPayloadSize(value); }

void StreamingSocketWorker::resetCurrentBuffer() { _reader.resetCurrentBuffer(); }

void StreamingSocketWorker::send(SharedStreamingPacket packet)
{
    if (!packet || !isConnected())
        return;
    const auto length = packet->isEmpty() ? 0u : std::uint32_t(packet->length());
    const auto type = std::uint32_t(packet->type());
    const auto crc = length > 0 && StreamingHeader::crcApplies(_reader.useCrc(), type)
        ? Crc::compute(packet->buffer(), length)
        : 0u;
    const auto header = StreamingHeader {length, type, crc}.encode();
    if (write(header.data(), qint64(header.size())) != qint64(header.size())) {
        Logger::STREAMING_SOCKET->error("[{}] Fail to write header", address(this));
        return;
    }
    // The packet stays held until the system has taken it: no copy of a large payload.
    const auto* payload = packet->buffer();
    if (length > 0 && write(std::move(packet), payload, qint64(length)) != qint64(length))
        Logger::STREAMING_SOCKET->error("[{}] Fail to write packet", address(this));
}

void StreamingSocketWorker::onDataAvailable()
{
    // The connection itself, so payload bytes go straight into the packet.
    class ConnectionSource : public StreamingPacketReader::Source {
    public:
        explicit ConnectionSource(StreamingSocketWorker& worker)
            : _worker(worker)
        {
        }
        std::uint64_t available() const override
        {
            const auto count = _worker.bytesAvailable();
            return count > 0 ? std::uint64_t(count) : 0;
        }
        std::uint64_t read(std::uint8_t* data, std::uint64_t maxLength) override
        {
            const auto count = _worker.read(data, qint64(std::min<std::uint64_t>(maxLength, INT64_MAX)));
            return count > 0 ? std::uint64_t(count) : 0;
        }

    private:
        StreamingSocketWorker& _worker;
    } source(*this);
    const auto status
        = _reader.read(source, [this](const SharedStreamingPacket& packet) { Q_EMIT received(packet); });
    switch (status) {
    case StreamingPacketReader::Status::Waiting: return;
    case StreamingPacketReader::Status::ShortHeader:
        Logger::STREAMING_SOCKET->error("[{}] Fail to read header from tcp socket. Close socket.", address(this));
        break;
    case StreamingPacketReader::Status::PayloadTooLarge:
        Logger::STREAMING_SOCKET->error(
            "[{}] Receive a packet longer than {} bytes. Close socket.", address(this), _reader.maxPayloadSize());
        break;
    case StreamingPacketReader::Status::WrongCrc:
        Logger::STREAMING_SOCKET->error("[{}] Receive a packet with wrong crc. Close socket.", address(this));
        break;
    }
    closeAndRestart();
}

void StreamingSocketWorker::onConnected()
{
    _reader.resetCurrentBuffer();
    ::net::tcp::SocketWorker::onConnected();
}

void StreamingSocketWorker::onDisconnected()
{
    _reader.releaseRing();
    ::net::tcp::SocketWorker::onDisconnected();
}

} // namespace lumivex
