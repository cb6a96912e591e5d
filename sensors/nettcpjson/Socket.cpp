#include "sensors/nettcpjson/Socket.h"

#include "sensors/nettcpjson/SocketWorker.h"

#include "net/tcp/Timestamp.h"

namespace nettcpjson {

void Socket::sendJson(QString s) { emit sendJsonToWorker(s); }

net::tcp::SocketWorker* Socket::createWorker()
{
    auto* worker = new SocketWorker;
    worker->setReadBudget(_readBudget, _shares);
    _lastTextTime = net::tcp::Timestamp::now();
    connect(this, &Socket::sendJsonToWorker, worker, &SocketWorker::sendJson);
    connect(worker, &SocketWorker::jsonAvailable, this, [this](const QString& s) {
        _lastTextTime = net::tcp::Timestamp::now();
        emit jsonAvailable(s);
    });
    return worker;
}

} // namespace nettcpjson
