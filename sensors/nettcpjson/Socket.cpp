/*
 * Makes the worker of each connection, ties its signals to the socket's and keeps the times by
 * which the client's use is judged.
 */
#include "sensors/nettcpjson/Socket.h"

#include "sensors/nettcpjson/SocketWorker.h"

#include "net/tcp/Timestamp.h"

namespace nettcpjson {

void Socket::sendJson(QString s) { emit sendJsonToWorker(s); }

void Socket::noteTaken() { _lastTakenTime = net::tcp::Timestamp::now(); }

net::tcp::SocketWorker* Socket::createWorker()
{
    auto* worker = new SocketWorker;
    worker->setReadBudget(_readBudget, _shares);
    _connectedTime = net::tcp::Timestamp::now();
    // A restarted socket must not inherit the taken time of its last connection.
    _lastTakenTime.reset();
    connect(this, &Socket::sendJsonToWorker, worker, &SocketWorker::sendJson);
    connect(worker, &SocketWorker::jsonAvailable, this, &Socket::jsonAvailable);
    return worker;
}

} // namespace nettcpjson
