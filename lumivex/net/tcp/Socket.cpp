/*
 * Wires the application's socket to its worker in one of two ways. Without a worker thread, plain
 * signal connections carry packets and transactions; with one, each direction goes through an
 * inbox. A non-null `_outbox` is what sends transactions down the second route.
 */
#include "lumivex/net/tcp/Socket.h"

#include "lumivex/net/tcp/QmlRegistration.h"
#include "lumivex/net/tcp/SocketWorker.h"

namespace lumivex::net::tcp {

Socket::Socket(QObject* parent)
    : ::net::tcp::Socket(parent)
    , _inbox(new common::qt::TInbox<Packet>([this](const SharedPacket& packet) { emit packetReceived(packet); }, this))
{
    // Queued signals of a worker thread need the shared pointer types known by name.
    registerQmlTypes();
}

// Returns true only on a real change; setting the same value again emits nothing and returns
// false.
bool Socket::setUseCrc(bool value)
{
    if (_useCrc == value)
        return false;
    _useCrc = value;
    emit useCrcChanged(value);
    return true;
}

bool Socket::setMaxPayloadSize(qulonglong value)
{
    if (_maxPayloadSize == value)
        return false;
    _maxPayloadSize = value;
    emit maxPayloadSizeChanged(value);
    return true;
}

void Socket::sendTransaction(std::shared_ptr<ITransaction> transaction)
{
    if (_outbox)
        _outbox->push(std::move(transaction));
    else
        emit sendToWorker(std::move(transaction));
}

::net::tcp::SocketWorker* Socket::createWorker()
{
    auto* worker = new SocketWorker;
    connect(this, &Socket::useCrcChanged, worker, &SocketWorker::setUseCrc);
    connect(this, &Socket::maxPayloadSizeChanged, worker, &SocketWorker::setMaxPayloadSize);
    // The connections above carry later changes only, so the values already set are handed over
    // here.
    worker->setUseCrc(_useCrc);
    worker->setMaxPayloadSize(_maxPayloadSize);
    if (!useWorkerThread()) {
        connect(this, &Socket::sendToWorker, worker, &SocketWorker::writeToSocket);
        connect(worker, &SocketWorker::received, this, &Socket::packetReceived);
        return worker;
    }
    // The socket's own context: cut with the worker's other connections when it goes.
    connect(worker, &SocketWorker::received, this, [inbox = _inbox](const SharedPacket& packet) { inbox->pushLater(packet); },
        Qt::DirectConnection);
    // A direct connection runs in the emitting thread; capturing the inbox pointer keeps the
    // lambda from reading the socket's members there.
    connect(worker, &SocketWorker::readPassEnded, this, [inbox = _inbox] { inbox->wake(); }, Qt::DirectConnection);
    // The worker is the parent and deletes this inbox, so `forgetWorker` has to null the pointer.
    _outbox = new common::qt::TInbox<ITransaction>(
        [worker](const std::shared_ptr<ITransaction>& transaction) { worker->writeToSocket(transaction); }, worker);
    return worker;
}

} // namespace lumivex::net::tcp
