/*
 * Writes each outgoing packet to the TCP connection as a header followed by its payload, and turns
 * what the base class reads into a `received` signal or, for a broken stream, a log line. Packets
 * to send come in through the `send` slot. On a disconnect the packet ring is released first, then
 * the base class does its own handling.
 */
#include "lumivex/streaming/StreamingSocketWorker.h"

#include "lumivex/Logger.h"

#include <cstdint>

namespace lumivex {

namespace {

auto address(const QObject* object) { return fmt::ptr(object); }

} // namespace

StreamingSocketWorker::StreamingSocketWorker(QObject* parent)
    : TPacketSocketWorker(parent)
{
}

void StreamingSocketWorker::send(SharedStreamingPacket packet)
{
    if (!packet || !isConnected())
        return;
    const auto length = packet->isEmpty() ? 0u : std::uint32_t(packet->length());
    const auto header = encode(StreamingHeader {length, std::uint32_t(packet->type())}, packet->buffer());
    if (write(header.data(), qint64(header.size())) != qint64(header.size())) {
        Logger::STREAMING_SOCKET->error("[{}] Fail to write header", address(this));
        // Sending the payload without its header would make the peer read payload bytes as the
        // next header.
        return;
    }
    // The packet stays held until the system has taken it: no copy of a large payload.
    const auto* payload = packet->buffer();
    // `payload` is taken in a statement of its own because the move may empty `packet` before the
    // other arguments are evaluated.
    if (length > 0 && write(std::move(packet), payload, qint64(length)) != qint64(length))
        Logger::STREAMING_SOCKET->error("[{}] Fail to write packet", address(this));
}

void StreamingSocketWorker::onDisconnected()
{
    // Device frames are large: none is kept for reuse while there is no connection.
    releaseRing();
    TPacketSocketWorker::onDisconnected();
}

void StreamingSocketWorker::deliver(const SharedStreamingPacket& packet) { emit received(packet); }

void StreamingSocketWorker::reportBrokenStream(Status status)
{
    switch (status) {
    case Status::ShortHeader:
        Logger::STREAMING_SOCKET->error("[{}] Fail to read header from tcp socket. Close socket.", address(this));
        break;
    case Status::PayloadTooLarge:
        Logger::STREAMING_SOCKET->error(
            "[{}] Receive a packet longer than {} bytes. Close socket.", address(this), maxPayloadSize());
        break;
    case Status::WrongCrc:
        Logger::STREAMING_SOCKET->error("[{}] Receive a packet with wrong crc. Close socket.", address(this));
        break;
    case Status::Waiting:
    case Status::EmptyPayload: break;
    }
}

} // namespace lumivex
