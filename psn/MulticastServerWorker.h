#pragma once

#include "psn/LockableDataPacketBuilder.h"
#include "psn/LockableInfoPacketBuilder.h"
#include "psn/MetaTypes.h"

#include "common/recycler/Circular.h"
#include "net/udp/Worker.h"

#include <memory>
#include <string>
#include <vector>

namespace psn {

// The socket's worker: writes the builders' packets into datagrams under each builder's lock and
// sends them after releasing it, and reads received datagrams into packets of two rings of
// recycled chunks. It runs in its socket's thread or one of its own; the builders are shared with
// the socket, which owns them with it so that a worker left to finish on its own never reads a
// freed builder. The rings are used only in the worker's thread.
class MulticastServerWorker : public netudp::Worker {
    Q_OBJECT

public:
    static constexpr std::size_t INFO_RING_SIZE = 8;
    static constexpr std::size_t DATA_RING_SIZE = 32;
    // Largest datagram read: a 1500-byte packet and its header word. Anything larger is no packet
    // of a sender within the protocol's limit, and its dump text would grow with the square of its
    // nesting.
    static constexpr std::size_t MAX_DATAGRAM_LENGTH = 1504;

    MulticastServerWorker(std::shared_ptr<LockableInfoPacketBuilder> infoBuilder,
        std::shared_ptr<LockableDataPacketBuilder> dataBuilder, bool ignoreWrongPortPackets,
        QObject* parent = nullptr);

public slots:
    void onSendInfoPacket();
    void onSendDataPacket();
    void setIgnoreWrongPortPackets(bool ignore) { _ignoreWrongPortPackets = ignore; }

signals:
    void infoPacketReceived(psn::SharedInfoPacketChunk packet, QString address, ushort port);
    void dataPacketReceived(psn::SharedDataPacketChunk packet, QString address, ushort port);

protected:
    void onDatagramReceived(const netudp::SharedDatagram& datagram) override;

private:
    // Sends the builder's current packets; returns how many datagrams went to the socket.
    template <class Builder>
    std::size_t sendPacket(Builder& builder);

    void emitPacket(const SharedInfoPacketChunk& packet, const netudp::Datagram& datagram);
    void emitPacket(const SharedDataPacketChunk& packet, const netudp::Datagram& datagram);

    template <class Packet, std::size_t N>
    void read(recycler::Circular<Packet, N>& ring, const netudp::Datagram& datagram);

    std::shared_ptr<LockableInfoPacketBuilder> _infoBuilder;
    std::shared_ptr<LockableDataPacketBuilder> _dataBuilder;
    recycler::Circular<InfoPacketChunk, INFO_RING_SIZE> _infoRing;
    recycler::Circular<DataPacketChunk, DATA_RING_SIZE> _dataRing;
    // The builders' destination as text, made again only when it changes: a tick allocates nothing.
    const QString& destinationOf(const std::string& address);

    std::vector<netudp::SharedDatagram> _outgoing;
    std::string _destinationAddress;
    QString _destination;
    bool _ignoreWrongPortPackets = false;
};

} // namespace psn
