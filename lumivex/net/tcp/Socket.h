#pragma once

#include "lumivex/net/ITransaction.h"
#include "lumivex/net/Packet.h"

#include "net/tcp/Socket.h"

#include "common/qt/TInbox.h"

#include <memory>

namespace lumivex::net::tcp {

// The TCP link to the tracking core: transactions in through `sendTransaction`, checked packets
// out through `packetReceived`; the worker (SocketWorker) does the framing. With a worker thread,
// packets and transactions cross between the threads as shared pointers through two inboxes
// (TInbox), one in each thread, so a steady stream allocates nothing; the side that pushes no
// longer touches what it pushed.
class Socket : public ::net::tcp::Socket {
    Q_OBJECT
    Q_PROPERTY(bool useCrc READ useCrc WRITE setUseCrc RESET resetUseCrc NOTIFY useCrcChanged)
    Q_PROPERTY(qulonglong maxPayloadSize READ maxPayloadSize WRITE setMaxPayloadSize RESET resetMaxPayloadSize NOTIFY maxPayloadSizeChanged)

public:
    // A header announcing more than this drops the connection before anything is allocated.
    static constexpr qulonglong DEFAULT_MAX_PAYLOAD_SIZE = 64ull * 1024 * 1024;

    explicit Socket(QObject* parent = nullptr);

    bool useCrc() const { return _useCrc; }
    void resetUseCrc() { setUseCrc(true); }
    qulonglong maxPayloadSize() const { return _maxPayloadSize; }
    void resetMaxPayloadSize() { setMaxPayloadSize(DEFAULT_MAX_PAYLOAD_SIZE); }

signals:
    void useCrcChanged(bool useCrc);
    void maxPayloadSizeChanged(qulonglong maxPayloadSize);
    void sendToWorker(std::shared_ptr<lumivex::net::ITransaction> transaction);
    void packetReceived(lumivex::net::SharedPacket packet);

public slots:
    bool setUseCrc(bool value);
    bool setMaxPayloadSize(qulonglong value);
    void sendTransaction(std::shared_ptr<lumivex::net::ITransaction> transaction);
    ::net::tcp::SocketWorker* createWorker() override;

protected:
    void forgetWorker() override { _outbox = nullptr; }

private:
    bool _useCrc = true;
    qulonglong _maxPayloadSize = DEFAULT_MAX_PAYLOAD_SIZE;
    // A child of the socket: the current worker's packets wait there for the socket's thread.
    common::qt::TInbox<Packet>* _inbox;
    // A child of the current worker thread's worker: transactions wait there for that thread;
    // null without a worker thread, where they go straight to the worker.
    common::qt::TInbox<ITransaction>* _outbox = nullptr;
};

} // namespace lumivex::net::tcp
