/*
 * Passes each packet read from the link up as a signal, and writes each transaction as a header
 * followed by its FlatBuffers payload.
 */
#include "lumivex/net/tcp/SocketWorker.h"

#include "lumivex/net/Logger.h"

#include <cstdint>

namespace lumivex::net::tcp {

SocketWorker::SocketWorker(QObject* parent)
    : TPacketSocketWorker(parent)
{
}

void SocketWorker::deliver(const SharedPacket& packet) { emit received(packet); }

void SocketWorker::reportBrokenStream(Status status)
{
    if (status == Status::WrongCrc)
        Logger::SOCKET_WORKER->debug("Error : Receive LumivexNet packet with wrong crc. Close socket.");
}

void SocketWorker::writeToSocket(std::shared_ptr<ITransaction> packet)
{
    if (!packet)
        return;
    const auto outgoing = _sendRing.make();
    auto& builder = outgoing->builder();
    // The buffer has to be finished before its length and bytes go into the header.
    builder.Finish(flatbuffers::Offset<void>(packet->write(builder)));
    const auto bytes = encode(FrameHeader {std::uint32_t(outgoing->length())}, outgoing->buffer());
    // The payload follows only when the whole header was accepted.
    if (write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()))
        write(outgoing, outgoing->buffer(), qint64(outgoing->length()));
}

} // namespace lumivex::net::tcp
