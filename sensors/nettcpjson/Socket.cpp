#include "sensors/nettcpjson/Socket.h"

#include "sensors/nettcpjson/SocketWorker.h"

namespace nettcpjson {

void Socket::sendJson(QString s) { emit sendJsonToWorker(s); }

net::tcp::SocketWorker* Socket::createWorker()
{
    auto* worker = new SocketWorker;
    worker->setReadBudget(_readBudget);
    connect(this, &Socket::sendJsonToWorker, worker, &SocketWorker::sendJson);
    connect(worker, &SocketWorker::jsonAvailable, this, &Socket::jsonAvailable);
    return worker;
}

} // namespace nettcpjson
