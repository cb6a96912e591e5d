#pragma once

#include "lumivex/net/ITransaction.h"
#include "lumivex/net/Packet.h"
#include "lumivex/net/TFbbPacket.h"
#include "lumivex/net/TPacketSocketWorker.h"
#include "lumivex/net/tcp/FrameReader.h"

#include "common/recycler/RingWithPool.h"

#include <memory>

namespace lumivex::net::tcp {

// Reads the tracking-core link into packets (FrameReader) and hands each up with `received`;
// writes each transaction as one packet built in a recycled builder. A broken stream closes the
// connection, which comes back after the watchdog period.
class SocketWorker : public TPacketSocketWorker<FrameReader> {
    Q_OBJECT

public:
    static constexpr std::size_t SEND_RING_SIZE = 24;
    static constexpr std::size_t SEND_POOL_LIMIT = 64;
    using OutgoingPacket = TFbbPacket<Packet>;

    explicit SocketWorker(QObject* parent = nullptr);

signals:
    void received(lumivex::net::SharedPacket packet);

public slots:
    void writeToSocket(std::shared_ptr<lumivex::net::ITransaction> packet);

protected:
    void deliver(const SharedPacket& packet) override;
    void reportBrokenStream(Status status) override;

private:
    // Only the worker's thread uses it; the connection holds a packet until the system took it.
    recycler::RingWithPool<OutgoingPacket, SEND_RING_SIZE> _sendRing {SEND_POOL_LIMIT};
};

} // namespace lumivex::net::tcp
