/*
 * Turns builder packets into outgoing datagrams and incoming datagrams into packet signals. For
 * sending, a slot serialises everything under the builder's lock and transmits afterwards. For
 * receiving, a datagram is filtered by port and size, routed by its chunk id and parsed into a
 * ring packet, which is signalled only if parsing succeeds.
 */
#include "psn/MulticastServerWorker.h"

#include "psn/ChunkHeader.h"
#include "psn/Error.h"

#include <mutex>

namespace psn {

MulticastServerWorker::MulticastServerWorker(std::shared_ptr<LockableInfoPacketBuilder> infoBuilder,
    std::shared_ptr<LockableDataPacketBuilder> dataBuilder, bool ignoreWrongPortPackets, QObject* parent)
    : netudp::Worker(parent)
    , _infoBuilder(std::move(infoBuilder))
    , _dataBuilder(std::move(dataBuilder))
    , _ignoreWrongPortPackets(ignoreWrongPortPackets)
{
}

void MulticastServerWorker::onSendInfoPacket() { sendPacket(*_infoBuilder); }

void MulticastServerWorker::onSendDataPacket() { sendPacket(*_dataBuilder); }

template <class Builder>
std::size_t MulticastServerWorker::sendPacket(Builder& builder)
{
    _outgoing.clear();
    {
        // An update in another thread may change the packets, so sizing, serialising and reading
        // the destination have to share one lock.
        const std::lock_guard<Builder> lock(builder);
        const QString& address = destinationOf(builder.destinationAddress());
        for (const auto& packet : builder.packets()) {
            const std::size_t size = packet->size(true);
            auto datagram = makeDatagram(size);
            // A packet that gets no datagram or fails to serialise is skipped; the others still go
            // out.
            if (!datagram || packet->serialize(datagram->buffer(), datagram->length(), 0) != OK)
                continue;
            datagram->destinationAddress = address;
            datagram->destinationPort = builder.destinationPort();
            datagram->ttl = builder.ttl();
            _outgoing.push_back(std::move(datagram));
        }
    }
    for (const auto& datagram : _outgoing)
        onSendDatagram(datagram);
    const std::size_t sent = _outgoing.size();
    // Drops the datagram references but keeps the vector's capacity for the next send.
    _outgoing.clear();
    return sent;
}

const QString& MulticastServerWorker::destinationOf(const std::string& address)
{
    // The null test forces the first conversion even if `address` equals the initial cached text.
    if (address != _destinationAddress || _destination.isNull()) {
        _destinationAddress = address;
        _destination = QString::fromStdString(address);
    }
    return _destination;
}

void MulticastServerWorker::onDatagramReceived(const netudp::SharedDatagram& datagram)
{
    if (_ignoreWrongPortPackets && datagram->senderPort != rxPort())
        return;
    // The lower bound has to come before the header is read, which needs that many bytes. A
    // datagram of 1504 bytes passes, one of 1505 is dropped.
    if (datagram->length() < Chunk::HEADER_SIZE || datagram->length() > MAX_DATAGRAM_LENGTH)
        return;
    switch (ChunkHeader::read(datagram->buffer()).id) {
    case InfoPacketChunk::DEFAULT_ID:
        read(_infoRing, *datagram);
        break;
    case DataPacketChunk::DEFAULT_ID:
        read(_dataRing, *datagram);
        break;
    default:
        break;
    }
}

template <class Packet, std::size_t N>
void MulticastServerWorker::read(recycler::Circular<Packet, N>& ring, const netudp::Datagram& datagram)
{
    const auto header = ChunkHeader::read(datagram.buffer());
    auto packet = ring.make(header.id, header.dataLen, header.hasSubChunk);
    // Parsing starts behind the header, whose fields already went into `make`. A packet that fails
    // is not signalled.
    if (packet->deserialize(datagram.buffer(), datagram.length(), Chunk::HEADER_SIZE) == OK)
        emitPacket(packet, datagram);
}

// Overloading on the packet type lets the `read` template reach the matching signal.
void MulticastServerWorker::emitPacket(const SharedInfoPacketChunk& packet, const netudp::Datagram& datagram)
{
    emit infoPacketReceived(packet, datagram.senderAddress, datagram.senderPort);
}

void MulticastServerWorker::emitPacket(const SharedDataPacketChunk& packet, const netudp::Datagram& datagram)
{
    emit dataPacketReceived(packet, datagram.senderAddress, datagram.senderPort);
}

} // namespace psn
