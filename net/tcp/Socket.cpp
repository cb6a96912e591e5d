/*
 * Keeps the public state of a connection in the owner's thread and leaves the network to a worker
 * that is replaced at each start. `start` fills the worker's fields, connects signals both ways
 * and emits `startWorker`; later settings and results travel by signal, queued when the worker has
 * its own thread. The slots for state changes first check that the sender is still the worker in
 * use. Changing the thread mode of a running socket, or the peer of a running client, goes through
 * `restart`.
 */
#include "net/tcp/Socket.h"

#include "net/tcp/Logger.h"
#include "net/tcp/SocketWorker.h"

#include "common/qt/WorkerThread.h"

#include <spdlog/fmt/fmt.h>

namespace net::tcp {

Socket::Socket(QObject* parent)
    : ISocket(parent)
{
}

// During destruction the virtual `forgetWorker` resolves to this class's own, so an override in a
// derived class does not run from here.
Socket::~Socket() { killWorker(); }

bool Socket::setPeerAddress(const QString& value)
{
    if (!ISocket::setPeerAddress(value))
        return false;
    // An adopted connection already has its peer, and `onStartSuccess` stores it through this
    // setter; a restart at that point would end the connection just reported.
    if (socketDescriptor() == 0 && isRunning()) {
        _log.info("[{}] Peer Address is {}. Restart the worker for update.", fmt::ptr(this), value.toStdString());
        restart();
    } else {
        _log.info("[{}] Peer Address is {}", fmt::ptr(this), value.toStdString());
    }
    return true;
}

bool Socket::setPeerPort(const quint16& value)
{
    if (!ISocket::setPeerPort(value))
        return false;
    if (socketDescriptor() == 0 && isRunning()) {
        _log.info("[{}] Peer Port is {}. Restart the worker for update.", fmt::ptr(this), value);
        restart();
    } else {
        _log.info("[{}] Peer Port is {}", fmt::ptr(this), value);
    }
    return true;
}

bool Socket::setUseWorkerThread(const bool& value)
{
    if (!ISocket::setUseWorkerThread(value))
        return false;
    if (isRunning()) {
        _log.info("[{}] Restart worker because {}", fmt::ptr(this),
            value ? "it use it's own thread now" : "it's not using it's own thread anymore");
        restart();
    }
    return true;
}

bool Socket::start()
{
    if (isRunning())
        return false;
    setRunning(true);
    if (socketDescriptor() != 0)
        _log.info("[{}] Start tcp socket via socketDescriptor {}", fmt::ptr(this), socketDescriptor());
    else
        _log.info("[{}] Start tcp socket to {}:{}", fmt::ptr(this), peerAddress().toStdString(), peerPort());

    auto* worker = createWorker();
    if (!worker) {
        _log.error("[{}] Fail to create worker. Please return a valid SocketWorker from Socket::createWorker.",
            fmt::ptr(this));
        // Takes back `setRunning(true)`, so that a later `start` is not turned away as already
        // running.
        stop();
        return false;
    }
    if (worker->objectName().isEmpty())
        worker->setObjectName(QStringLiteral("socketWorker"));
    // Qt does not move an object that has a parent to another thread, so the worker gets a parent
    // only when it stays in this one.
    if (useWorkerThread()) {
        _workerThread = std::make_unique<common::qt::WorkerThread>(worker, workerThreadName(), this);
    } else {
        worker->setParent(this);
    }

    // Fields are written directly only while the worker's thread has not started. Later changes
    // have to use the signals set up in `connectWorker`.
    if (socketDescriptor() != 0) {
        worker->_socketDescriptor = socketDescriptor();
    } else {
        worker->_peerAddress = peerAddress();
        worker->_peerPort = peerPort();
    }
    worker->_watchdogPeriod = watchdogPeriod();
    worker->_noDelay = noDelay();
    worker->_maxBytesToWrite = maxBytesToWrite();
    worker->_log.setLines(_log.lines());
    _worker = worker;
    connectWorker();

    if (_workerThread)
        _workerThread->start();
    _log.info("[{}] Start worker", fmt::ptr(this));
    // True means only that the worker was told to start. The outcome comes as `startSuccess` or
    // `startFailed`, possibly within this emit when the worker shares the owner's thread.
    emit startWorker();
    return true;
}

bool Socket::start(quintptr socketDescriptor)
{
    setSocketDescriptor(socketDescriptor);
    return start();
}

bool Socket::start(QString host, quint16 port)
{
    // On a running client each changed value already restarts the worker, and the final `start()`
    // then returns false.
    setPeerAddress(host);
    setPeerPort(port);
    return start();
}

bool Socket::stop()
{
    killWorker();
    // Only the rates return to zero; the totals last across restarts until they are cleared.
    setTxBytesPerSeconds(0);
    setRxBytesPerSeconds(0);
    setConnected(false);
    setRunning(false);
    return true;
}

bool Socket::restart()
{
    if (!isRunning())
        return false;
    _log.info("[{}] Restart", fmt::ptr(this));
    stop();
    // The descriptor belonged to the worker just stopped and cannot be started again, so an
    // adopted connection stays stopped. Only a client can reconnect.
    if (socketDescriptor() != 0)
        return false;
    return start();
}

void Socket::clearRxCounter()
{
    _log.info("[{}] Clear Rx Counter", fmt::ptr(this));
    setRxBytesPerSeconds(0);
    setRxBytesTotal(0);
}

void Socket::clearTxCounter()
{
    _log.info("[{}] Clear Tx Counter", fmt::ptr(this));
    setTxBytesPerSeconds(0);
    setTxBytesTotal(0);
}

void Socket::clearCounters()
{
    clearRxCounter();
    clearTxCounter();
}

SocketWorker* Socket::createWorker() { return new SocketWorker; }

void Socket::killWorker()
{
    if (!_worker)
        return;
    // Queued to a worker thread, direct otherwise; a call already queued still runs once the
    // connection is cut, and stopping the thread waits for it.
    emit stopWorker();
    disconnect(this, nullptr, _worker, nullptr);
    disconnect(_worker, nullptr, this, nullptr);
    if (_workerThread) {
        stopWorkerThread();
        _workerThread.reset();
    } else {
        _worker->deleteLater();
    }
    _worker = nullptr;
    forgetWorker();
}

void Socket::stopWorkerThread()
{
    // Blocks the owner's thread until the worker's thread has ended or `_stopTimeout` has passed.
    if (!_workerThread->stop(_stopTimeout)) {
        _log.error("[{}] Worker did not answer the stop within {} ms; its thread is left to end on its own",
            fmt::ptr(this), _stopTimeout.count());
    }
}

void Socket::connectWorker()
{
    // Qt chooses between a direct and a queued call at each emit, from the thread the receiver
    // lives in, so the same connections serve both thread modes.
    auto* worker = _worker.data();
    connect(worker, &SocketWorker::startSuccess, this, &Socket::onStartSuccess);
    connect(worker, &SocketWorker::startFailed, this, &Socket::onStartFail);
    connect(worker, &SocketWorker::connectionChanged, this, &Socket::onWorkerConnectionChanged);
    connect(worker, &SocketWorker::socketError, this, &Socket::onWorkerSocketError);
    connect(worker, &SocketWorker::bytesReceived, this, &Socket::onBytesReceived);
    connect(worker, &SocketWorker::bytesSent, this, &Socket::onBytesSent);
    connect(this, &Socket::startWorker, worker, &SocketWorker::onStart);
    connect(this, &Socket::stopWorker, worker, &SocketWorker::onStop);
    connect(this, &ISocket::watchdogPeriodChanged, worker, &SocketWorker::onWatchdogPeriodChanged);
    connect(this, &ISocket::noDelayChanged, worker, &SocketWorker::setNoDelay);
    connect(this, &ISocket::maxBytesToWriteChanged, worker, &SocketWorker::setMaxBytesToWrite);
}

QString Socket::workerThreadName() const
{
    // A server names its clients before starting them, so "socket sd12" gives a thread called
    // "socket sd12 Worker".
    if (!objectName().isEmpty())
        return objectName() + QStringLiteral(" Worker");
    if (socketDescriptor() != 0)
        return QStringLiteral("Socket Worker sd%1").arg(socketDescriptor());
    return QStringLiteral("Socket Worker %1:%2").arg(peerAddress()).arg(peerPort());
}

bool Socket::isFromCurrentWorker() const
{
    // A direct call has no sender and passes. After a stop `_worker` is null, and after a restart
    // it is another object, so a late signal from the old worker does not match.
    const QObject* from = sender();
    return !from || from == _worker.data();
}

void Socket::onWorkerConnectionChanged(bool connected)
{
    if (isFromCurrentWorker())
        setConnected(connected);
}

void Socket::onWorkerSocketError(int error, QString description)
{
    if (isFromCurrentWorker())
        emit socketError(error, description);
}

void Socket::onStartSuccess(QString peerAddress, quint16 peerPort, QString localAddress, quint16 localPort)
{
    if (!isFromCurrentWorker())
        return;
    // A client keeps the peer it was configured with: storing a different value, such as the
    // resolved address of a host name, would restart the worker because of its own success.
    if (socketDescriptor() != 0) {
        setPeerAddress(peerAddress);
        setPeerPort(peerPort);
    }
    setLocalAddress(localAddress);
    setLocalPort(localPort);
    // Emitted after the addresses are stored, because a server lists the client on this signal and
    // reads its peer address right then.
    emit startSuccess(peerAddress, peerPort);
}

void Socket::onStartFail()
{
    if (!isFromCurrentWorker())
        return;
    // The socket still counts as running after a failed start, so `stop` or `restart` is needed
    // before another `start` has an effect.
    setConnected(false);
    emit startFailed();
}

void Socket::onBytesReceived(std::uint64_t count)
{
    // One report serves as the rate and as the increment: 500 bytes on a total of 1500 give a rate
    // of 500 and a total of 2000.
    setRxBytesPerSeconds(count);
    setRxBytesTotal(rxBytesTotal() + count);
}

void Socket::onBytesSent(std::uint64_t count)
{
    setTxBytesPerSeconds(count);
    setTxBytesTotal(txBytesTotal() + count);
}

} // namespace net::tcp
