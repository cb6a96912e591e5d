/*
 * Runs one TCP connection from start to loss and, for a client, back to start. onStart builds the
 * socket and wires its signals; a loss or a failed connect ends in closeAndRestart, whose
 * single-shot timer calls onStart again with a fresh socket. Outgoing bytes pass through queue,
 * which tries the system first and leaves the rest in _pending; each bytesWritten brings
 * sendPending back to drain it. These methods call each other in nested ways, and _running,
 * _connected and _closing cut the repeats short.
 */
#include "net/tcp/SocketWorker.h"

#include "net/tcp/Logger.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <spdlog/fmt/fmt.h>

#include <sys/ioctl.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <limits>

namespace net::tcp {

namespace {

// The socket's own read buffer stays one small block, reused; the rest of a large transfer goes
// from the system straight into the reader's memory.
constexpr qint64 READ_BUFFER_SIZE = 16 * 1024;

// When the system takes no more, this much of what waits goes through the socket's own buffer:
// the socket then says when the system takes bytes again (bytesWritten), and reports a failure
// the usual way.
constexpr qint64 WAKE_PIECE_SIZE = 4 * 1024;

} // namespace

SocketWorker::SocketWorker(QObject* parent)
    : QObject(parent)
{
}

void SocketWorker::onStart()
{
    auto* socket = new QTcpSocket(this);
    socket->setObjectName(QStringLiteral("socket"));
    // A zero descriptor marks a client. An adopted descriptor is already connected, so no
    // connected signal will follow and onConnected is called directly below.
    if (!isClient()
        && !socket->setSocketDescriptor(qintptr(_socketDescriptor), QAbstractSocket::ConnectedState, QIODevice::ReadWrite)) {
        socket->deleteLater();
        _log.error("[{}] Fail to set socket descriptor. Can't start the socket.", fmt::ptr(this));
        emit startFailed();
        return;
    }
    _socket = socket;
    _running = true;
    // Once these 16384 bytes are full the socket stops fetching, and further data stays in the
    // system, where bytesAvailable and read look for it.
    socket->setReadBufferSize(READ_BUFFER_SIZE);
    // Signals are wired before connecting, as a refused loopback connect may fail at once.
    connect(socket, &QAbstractSocket::errorOccurred, this, &SocketWorker::onSocketError);
    connect(socket, &QAbstractSocket::stateChanged, this, &SocketWorker::onSocketStateChanged);
    connect(socket, &QAbstractSocket::connected, this, &SocketWorker::onConnected);
    connect(socket, &QAbstractSocket::disconnected, this, &SocketWorker::onDisconnected);
    connect(socket, &QIODevice::readyRead, this, &SocketWorker::onDataAvailable);
    connect(socket, &QIODevice::bytesWritten, this, &SocketWorker::sendPending);
    if (isClient())
        socket->connectToHost(_peerAddress, _peerPort, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    else if (socket->state() == QAbstractSocket::ConnectedState)
        onConnected();
    applyNoDelayOption();
}

void SocketWorker::onStop()
{
    _log.info("[{}] Stop Worker", fmt::ptr(this));
    // Cleared before closeSocket: that calls onDisconnected, which for a connected client calls
    // closeAndRestart, and this flag keeps it from arming a new reconnect timer.
    _running = false;
    stopWatchdog();
    stopBytesCounter();
    closeSocket();
}

// Detaches the socket's signals first, then calls onDisconnected by hand, so the loss is handled
// once and while the peer address can still be read. For a running, connected client that call
// also arms the watchdog, so closing leads to a reconnect; _closing makes the nested closeSocket
// return at once.
void SocketWorker::closeSocket()
{
    if (!_socket || _closing)
        return;
    _closing = true;
    dropPending();
    disconnect(_socket, nullptr, this, nullptr);
    disconnect(this, nullptr, _socket, nullptr);
    onDisconnected();
    _socket->close();
    // Deleted later because this can run inside one of the socket's own signals, such as
    // errorOccurred.
    _socket->deleteLater();
    _socket = nullptr;
    _closing = false;
}

void SocketWorker::closeAndRestart()
{
    if (!_running)
        return;
    const bool quiet = repeatedFailure();
    if (!quiet)
        _log.info("[{}] Close and try to restart socket in {} ms", fmt::ptr(this), _watchdogPeriod);
    // A retry already due within the current period is left alone. After the period drops from
    // 5000 to 1000 with 3000 ms left, 3000 exceeds 1000 and the timer is started anew; after a
    // rise from 1000 to 5000 with 400 left, it keeps its 400.
    if (_watchdog) {
        const auto remaining = _watchdog->remainingTime();
        if (remaining > 0 && qulonglong(remaining) <= _watchdogPeriod) {
            if (!quiet)
                _log.info("[{}] Socket Restart timer is already running. Remaining time before restart : {} ms",
                    fmt::ptr(this), remaining);
            return;
        }
    }
    closeSocket();
    if (!isClient())
        return;
    if (!_watchdog) {
        _watchdog = new QTimer(this);
        _watchdog->setObjectName(QStringLiteral("watchdog"));
        _watchdog->setSingleShot(true);
        // Coarse keeps millisecond periods within a few percent; a very coarse timer would
        // round short periods down to zero and retry without pause.
        _watchdog->setTimerType(Qt::CoarseTimer);
        connect(_watchdog, &QTimer::timeout, this, &SocketWorker::onWatchdogTimeout);
    }
    // QTimer takes an int, so a period of 5000000000 ms is cut to 2147483647.
    _watchdog->start(int(std::min<qulonglong>(_watchdogPeriod, std::numeric_limits<int>::max())));
    if (!quiet)
        _log.info("[{}] Start Watchdog to attempt reconnection in {} ms", fmt::ptr(this), _watchdogPeriod);
}

void SocketWorker::setNoDelay(bool value)
{
    if (_noDelay == value)
        return;
    _noDelay = value;
    applyNoDelayOption();
}

void SocketWorker::setMaxBytesToWrite(qulonglong value) { _maxBytesToWrite = value; }

bool SocketWorker::isConnected() const { return _socket && _socket->state() == QAbstractSocket::ConnectedState; }

void SocketWorker::onSocketError(QAbstractSocket::SocketError e)
{
    // A client whose peer is down says so at the first failed attempt, with the reason; the
    // attempts after it are only counted, and the count is told when the peer is back.
    const bool failedConnect = isClient() && !_connected;
    // Counted before repeatedFailure is asked: the first failure makes the count 1 and is logged,
    // the second makes it 2 and is quiet. The socketError signal goes out for both.
    if (failedConnect)
        ++_failedAttempts;
    const QString description = _socket ? _socket->errorString() : QStringLiteral("Invalid Socket");
    if (!repeatedFailure()) {
        if (_socket)
            _log.error("[{}] Socket Error ({}) : {}", fmt::ptr(this), int(e), description.toStdString());
        else
            _log.error("[{}] Socket Error ({})", fmt::ptr(this), int(e));
    }
    emit socketError(int(e), description);
    // Any failed connect of a client is retried, so a link started before its peer comes up
    // by itself; a connection that was up and drops goes through onDisconnected instead.
    if (e == QAbstractSocket::ConnectionRefusedError || failedConnect)
        closeAndRestart();
}

void SocketWorker::onSocketStateChanged(QAbstractSocket::SocketState socketState)
{
    if (_failedAttempts == 0)
        _log.info("[{}] New Socket state : {}", fmt::ptr(this), int(socketState));
    // A drop may be reported here and by the disconnected signal; whichever comes second finds
    // _connected already false.
    if (socketState == QAbstractSocket::UnconnectedState)
        onDisconnected();
}

void SocketWorker::onConnected()
{
    if (_connected)
        return;
    _connected = true;
    stopWatchdog();
    const QString peerAddress = _socket ? _socket->peerAddress().toString() : QString();
    const quint16 peerPort = _socket ? _socket->peerPort() : 0;
    if (_failedAttempts > 0) {
        _log.info("[{}] Peer {}:{} is back after {} failed attempts", fmt::ptr(this), peerAddress.toStdString(), peerPort,
            _failedAttempts);
        _failedAttempts = 0;
    }
    _log.info("[{}] Socket is connected to {}:{}", fmt::ptr(this), peerAddress.toStdString(), peerPort);
    emit startSuccess(peerAddress, peerPort, _socket ? _socket->localAddress().toString() : QString(),
        _socket ? _socket->localPort() : 0);
    emit connectionChanged(true);
    startBytesCounter();
}

void SocketWorker::onDisconnected()
{
    // Happens even when no connection was up, so bytes queued during one attempt are not sent on
    // the next.
    dropPending();
    if (!_connected)
        return;
    // Cleared before closeAndRestart, whose closeSocket calls this method again and must return
    // above.
    _connected = false;
    if (_socket)
        _log.info("[{}] Socket disconnected from {}:{}", fmt::ptr(this), _socket->peerAddress().toString().toStdString(),
            _socket->peerPort());
    emit connectionChanged(false);
    if (isClient())
        closeAndRestart();
    stopBytesCounter();
}

void SocketWorker::onWatchdogPeriodChanged(qulonglong period)
{
    _watchdogPeriod = period;
    if (_watchdog && _watchdog->isActive())
        closeAndRestart();
}

void SocketWorker::onWatchdogTimeout() { onStart(); }

void SocketWorker::stopWatchdog()
{
    if (!_watchdog)
        return;
    _watchdog->stop();
    disconnect(_watchdog, &QTimer::timeout, this, nullptr);
    _watchdog->deleteLater();
    _watchdog = nullptr;
}

// Adds what the system holds to what the socket buffered: 16384 bytes in the socket and 50000 in
// the system give 66384. If the system cannot be asked, only the socket's part counts.
qint64 SocketWorker::bytesAvailable() const
{
    if (!_socket)
        return 0;
    int inSystem = 0;
    const auto fd = _socket->socketDescriptor();
    if (fd == -1 || ::ioctl(int(fd), FIONREAD, &inSystem) != 0 || inSystem < 0)
        inSystem = 0;
    return _socket->bytesAvailable() + inSystem;
}

qint64 SocketWorker::bytesToWrite() const { return _pending.bytes() + (_socket ? _socket->bytesToWrite() : 0); }

qint64 SocketWorker::read(char* data, qint64 maxLength)
{
    if (!_socket)
        return 0;
    // What the socket buffered comes first; the socket sees the end of the stream by itself.
    qint64 count = _socket->read(data, maxLength);
    if (count < 0)
        return count;
    const auto fd = _socket->socketDescriptor();
    // MSG_DONTWAIT makes recv return at once when nothing is there. An interrupted call is tried
    // again; end of stream or another error just ends the loop.
    while (fd != -1 && count < maxLength) {
        const auto n = ::recv(int(fd), data + count, std::size_t(maxLength - count), MSG_DONTWAIT);
        if (n > 0)
            count += n;
        else if (!(n < 0 && errno == EINTR))
            break;
    }
    if (count > 0)
        _rx += qulonglong(count);
    return count;
}

qint64 SocketWorker::read(std::uint8_t* data, qint64 maxLength) { return read(reinterpret_cast<char*>(data), maxLength); }

qint64 SocketWorker::write(const char* data, qint64 length) { return queue(nullptr, data, length); }

qint64 SocketWorker::write(const std::uint8_t* data, qint64 length)
{
    return queue(nullptr, reinterpret_cast<const char*>(data), length);
}

qint64 SocketWorker::write(std::shared_ptr<const void> owner, const std::uint8_t* data, qint64 length)
{
    return queue(std::move(owner), reinterpret_cast<const char*>(data), length);
}

qint64 SocketWorker::queue(std::shared_ptr<const void> owner, const char* data, qint64 length)
{
    if (!_socket || !_socket->isValid() || length <= 0)
        return 0;
    const auto waiting = qulonglong(bytesToWrite());
    // The limit covers the queue and the socket's own buffer, not what the system already took.
    // With a limit of 1000 and 900 waiting, 200 more make 1100: the connection is closed, which
    // also drops the 900.
    if (waiting + qulonglong(length) > _maxBytesToWrite) {
        const auto description = QStringLiteral("%1 bytes already wait for the peer; %2 more would pass the limit of %3")
                                     .arg(waiting)
                                     .arg(length)
                                     .arg(_maxBytesToWrite);
        _log.error("[{}] Fail to write to socket : {}", fmt::ptr(this), description.toStdString());
        emit socketError(int(QAbstractSocket::SocketResourceError), description);
        closeAndRestart();
        return 0;
    }
    // A direct send is tried only when nothing waits, otherwise new bytes would overtake older
    // ones.
    const qint64 sent = waiting == 0 ? sendNow(data, length) : 0;
    if (sent < length) {
        _pending.push(std::move(owner), data + sent, length - sent);
        // Gets the drain going: with nothing in the socket's buffer no bytesWritten would come to
        // do it. A failed write in there closes the socket, hence the check that follows.
        sendPending();
        if (!_socket)
            return 0;
    }
    _tx += qulonglong(length);
    return length;
}

// Needs a socket. A short count can mean a full system buffer or an error; sendPending passes a
// piece of the rest through the socket, which finds out. MSG_NOSIGNAL keeps a closed connection
// from raising SIGPIPE, which by default ends the process.
qint64 SocketWorker::sendNow(const char* data, qint64 length)
{
    const auto fd = _socket->socketDescriptor();
    qint64 sent = 0;
    while (fd != -1 && sent < length) {
        const auto n = ::send(int(fd), data + sent, std::size_t(length - sent), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n > 0)
            sent += n;
        else if (!(n < 0 && errno == EINTR))
            break;
    }
    return sent;
}

void SocketWorker::sendPending()
{
    // Nothing passes the bytes the socket still holds itself; their bytesWritten comes back here.
    while (_socket && !_pending.empty() && _socket->bytesToWrite() == 0) {
        const char* data = _pending.frontData();
        const qint64 length = _pending.frontLength();
        qint64 taken = sendNow(data, length);
        // With 100000 bytes in front and 60000 taken, a piece of 4096 goes to the socket, 64096
        // are consumed and 35904 stay. The socket copies its piece, so the entry can let those
        // bytes go; the loop then stops until they are written.
        if (taken < length) {
            const auto piece = std::min(length - taken, WAKE_PIECE_SIZE);
            if (_socket->write(data + taken, piece) != piece) {
                _log.error("[{}] Fail to write to socket", fmt::ptr(this));
                closeAndRestart();
                return;
            }
            taken += piece;
        }
        _pending.consume(taken);
    }
}

void SocketWorker::dropPending()
{
    _pending.clear();
}

void SocketWorker::applyNoDelayOption()
{
    if (_socket)
        _socket->setSocketOption(QAbstractSocket::LowDelayOption, _noDelay ? 1 : 0);
}

void SocketWorker::startBytesCounter()
{
    if (_bytesCounter)
        stopBytesCounter();
    _bytesCounter = new QTimer(this);
    _bytesCounter->setObjectName(QStringLiteral("bytesCounter"));
    // One tick a second makes each reported count a rate in bytes per second.
    _bytesCounter->setInterval(1000);
    connect(_bytesCounter, &QTimer::timeout, this, &SocketWorker::updateDataCounter);
    _bytesCounter->start();
}

void SocketWorker::updateDataCounter()
{
    emit bytesReceived(_rx);
    emit bytesSent(_tx);
    _rx = 0;
    _tx = 0;
}

// Reports the last partial second, then a zero for a direction that had traffic, so a shown rate
// falls back. With _rx 500 and _tx 0 the signals carry 500 received, 0 sent, 0 received.
void SocketWorker::stopBytesCounter()
{
    emit bytesReceived(_rx);
    emit bytesSent(_tx);
    if (_rx != 0) {
        _rx = 0;
        emit bytesReceived(0);
    }
    if (_tx != 0) {
        _tx = 0;
        emit bytesSent(0);
    }
    if (!_bytesCounter)
        return;
    _bytesCounter->stop();
    disconnect(_bytesCounter, nullptr, this, nullptr);
    _bytesCounter->deleteLater();
    _bytesCounter = nullptr;
}

} // namespace net::tcp
