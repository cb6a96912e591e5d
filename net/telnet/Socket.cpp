/*
 * Gives the socket its default port and builds the worker that does the reading, parsing and
 * writing. Property changes and outgoing strings go down to the worker as signals, and parsed
 * events come back up signal to signal, so no bytes are handled here.
 */
#include "net/telnet/Socket.h"

#include "net/telnet/SocketWorker.h"

namespace telnet {

Socket::Socket(QObject* parent)
    : net::tcp::Socket(parent)
{
    setPeerPort(DEFAULT_PORT);
}

// With Qt's default connection type the string is queued when the worker lives in another thread
// and delivered at once when it shares this one.
void Socket::sendString(QString s) { emit sendStringToWorker(s); }

net::tcp::SocketWorker* Socket::createWorker()
{
    auto* worker = new SocketWorker;
    // The connections below carry later changes only, so the current values are copied first;
    // otherwise a worker made after setAppendNl(false) would start with its own default of true.
    worker->setAppendCr(_appendCr);
    worker->setAppendNl(_appendNl);
    connect(this, &Socket::appendCrChanged, worker, &SocketWorker::setAppendCr);
    connect(this, &Socket::appendNlChanged, worker, &SocketWorker::setAppendNl);
    connect(this, &Socket::sendStringToWorker, worker, &SocketWorker::onSendString);
    connect(worker, &SocketWorker::stringAvailable, this, &Socket::stringAvailable);
    connect(worker, &SocketWorker::lineAvailable, this, &Socket::lineAvailable);
    connect(worker, &SocketWorker::commandAvailable, this, &Socket::commandAvailable);
    connect(worker, &SocketWorker::foregroundColorAvailable, this, &Socket::foregroundColorAvailable);
    connect(worker, &SocketWorker::backgroundColorAvailable, this, &Socket::backgroundColorAvailable);
    connect(worker, &SocketWorker::foregroundColorIdAvailable, this, &Socket::foregroundColorIdAvailable);
    connect(worker, &SocketWorker::backgroundColorIdAvailable, this, &Socket::backgroundColorIdAvailable);
    connect(worker, &SocketWorker::foregroundColorRgbAvailable, this, &Socket::foregroundColorRgbAvailable);
    connect(worker, &SocketWorker::backgroundColorRgbAvailable, this, &Socket::backgroundColorRgbAvailable);
    return worker;
}

} // namespace telnet
