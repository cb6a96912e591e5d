#include "lumivex/net/tcp/Socket.h"

#include "lumivex/net/tcp/QmlRegistration.h"
#include "lumivex/net/tcp/SocketWorker.h"

namespace lumivex::net::tcp {

Socket::Socket(QObject* parent)
    : ::net::tcp::Socket(parent)
{
    // Queued signals of a worker thread need the shared pointer types known by name.
    registerQmlTypes();
}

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

void Socket::sendTransaction(std::shared_ptr<ITransaction> transaction) { emit sendToWorker(std::move(transaction)); }

::net::tcp::SocketWorker* Socket::createWorker()
{
    auto* worker = new SocketWorker;
    connect(this, &Socket::sendToWorker, worker, &SocketWorker::writeToSocket);
    connect(this, &Socket::useCrcChanged, worker, &SocketWorker::setUseCrc);
    connect(this, &Socket::maxPayloadSizeChanged, worker, &SocketWorker::setMaxPayloadSize);
    connect(worker, &SocketWorker::received, this, &Socket::packetReceived);
    worker->setUseCrc(_useCrc);
    worker->setMaxPayloadSize(_maxPayloadSize);
    return worker;
}

} // namespace lumivex::net::tcp
