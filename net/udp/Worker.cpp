/*
 * Runs a UDP endpoint on one or two sockets: it binds them, passes valid datagrams on, sends, and
 * rebuilds the sockets after a failure. A start creates and connects the sockets, binds them,
 * joins the multicast groups and starts the counters; a stop undoes this. Failures on either path
 * end in startWatchdog, which closes the sockets from the event loop and starts again after a
 * delay. The settings, sockets and helpers live in Private, which also serves the datagram
 * receiver as its client.
 */
#include "net/udp/Worker.h"

#include "net/udp/DatagramReceiver.h"
#include "net/udp/DatagramRing.h"
#include "net/udp/Logger.h"
#include "net/udp/MulticastMembership.h"
#include "net/udp/NativeDatagramWriter.h"
#include "net/udp/SendOnlySocket.h"
#include "net/udp/TrafficCounters.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>

namespace netudp {

namespace {

constexpr auto BIND_MODE = QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint;

} // namespace

// The worker's state, and the side the receiver talks to: it supplies the socket and the buffers,
// and passes validity checks and delivery on to the worker, so that both go through the worker's
// own methods.
struct Worker::Private : DatagramReceiver::Client {
    explicit Private(Worker& owner)
        : worker(owner)
        , receiver(*this, &owner)
        , multicast(
              &owner, [&owner](const QString& group, const QString& iface) { emit owner.multicastGroupJoined(group, iface); },
              [&owner](const QString& group, const QString& iface) { emit owner.multicastGroupLeaved(group, iface); })
    {
    }

    // With one socket this is the sending socket too; it is null while the worker is stopped.
    QUdpSocket* receivingSocket() const override { return rxSocket ? rxSocket : socket; }
    bool acceptsPayload(const std::uint8_t* bytes, std::size_t length) const override
    {
        return worker.isPacketValid(bytes, length);
    }
    std::shared_ptr<RecycledDatagram> datagramFor(std::size_t length) override
    {
        return ring.make(length, RecycledDatagram::Fill::Unspecified);
    }
    std::shared_ptr<RecycledDatagram> spareDatagramFor(std::size_t length) override
    {
        return ring.tryMake(length, RecycledDatagram::Fill::Unspecified);
    }
    void deliver(const SharedDatagram& datagram) override
    {
        counters.received(datagram->length());
        worker.onDatagramReceived(datagram);
    }
    void reject() override { counters.rejected(); }
    // The destination of a send, parsed only when its text differs from the previous one's.
    const QHostAddress& destinationOf(const QString& text)
    {
        // A text that did not parse leaves a null address and is parsed again at the next send.
        // The returned reference is to the kept address, so a call with another text changes it.
        if (text != destinationText || destination.isNull()) {
            destinationText = text;
            destination = QHostAddress(text);
        }
        return destination;
    }
    void restart() override
    {
        // A failure that makes the receiver ask for a restart also counts as one rejected packet.
        counters.rejected();
        worker.startWatchdog();
    }

    Worker& worker;
    qulonglong watchdogTimeout = 5000;
    QString rxAddress;
    ushort rxPort = 0;
    ushort txPort = 0;
    bool separateRxTxSockets = false;
    bool inputEnabled = false;

    QUdpSocket* socket = nullptr;
    QUdpSocket* rxSocket = nullptr;
    bool isBounded = false;
    bool reading = false;
    QTimer* watchdog = nullptr;

    QString destinationText;
    QHostAddress destination;
    NativeDatagramWriter writer;

    DatagramRing ring;
    DatagramReceiver receiver;
    MulticastMembership multicast;
    TrafficCounters counters;
};

Worker::Worker(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Private>(*this))
{
}

// Defaulted here, where Private is a complete type and can be destroyed.
Worker::~Worker() = default;

void Worker::initialize(const WorkerSettings& settings)
{
    // Only stores the settings: the sockets take them up at the next onStart, and a running socket
    // is not restarted.
    d->watchdogTimeout = settings.watchdogTimeout;
    d->rxAddress = settings.rxAddress;
    d->rxPort = settings.rxPort;
    d->txPort = settings.txPort;
    d->separateRxTxSockets = settings.separateRxTxSockets;
    d->inputEnabled = settings.inputEnabled;
    d->multicast.configure(settings.multicastGroups, settings.multicastListeningInterfaces,
        settings.multicastOutgoingInterfaces, settings.multicastLoopback);
}

SharedDatagram Worker::makeDatagram(std::size_t length)
{
    return d->ring.make(length);
}

bool Worker::isBounded() const { return d->isBounded; }
qulonglong Worker::watchdogTimeout() const { return d->watchdogTimeout; }
QString Worker::rxAddress() const { return d->rxAddress; }
ushort Worker::rxPort() const { return d->rxPort; }
ushort Worker::txPort() const { return d->txPort; }
bool Worker::multicastLoopback() const { return d->multicast.loopback(); }
std::uint8_t Worker::multicastTtl() const { return d->multicast.ttl(); }
bool Worker::inputEnabled() const { return d->inputEnabled; }
// Returns the setting itself, not whether it has changed.
bool Worker::separateRxTxSocketsChanged() const { return d->separateRxTxSockets; }
QUdpSocket* Worker::rxSocket() const { return d->receivingSocket(); }
MulticastMembership& Worker::multicast() { return d->multicast; }
std::size_t Worker::cacheSize() const { return d->ring.fill(); }
bool Worker::resizeCache(std::size_t size) { return d->ring.resize(size); }
void Worker::clearCache() { d->ring.clear(); }
void Worker::releaseCache() { d->ring.release(); }

QString Worker::socketStateToString(QAbstractSocket::SocketState socketState)
{
    switch (socketState) {
    case QAbstractSocket::UnconnectedState: return QStringLiteral("UnconnectedState");
    case QAbstractSocket::HostLookupState: return QStringLiteral("HostLookupState");
    case QAbstractSocket::ConnectingState: return QStringLiteral("ConnectingState");
    case QAbstractSocket::ConnectedState: return QStringLiteral("ConnectedState");
    case QAbstractSocket::BoundState: return QStringLiteral("BoundState");
    case QAbstractSocket::ListeningState: return QStringLiteral("ListeningState");
    case QAbstractSocket::ClosingState: return QStringLiteral("ClosingState");
    }
    return QStringLiteral("Unknown");
}

// ---- life cycle

void Worker::onStart()
{
    // A second start would overwrite the pointers to the live sockets, so it is refused; onRestart
    // stops first.
    if (d->socket) {
        Logger::WORKER->warn("[{}] Can't start udp socket worker because socket is already valid", fmt::ptr(this));
        return;
    }
    const QString addressPrefix = d->rxAddress.isEmpty() ? QString() : d->rxAddress + QStringLiteral(":");
    if (d->inputEnabled)
        Logger::WORKER->warn("[{}] Start Udp Socket Worker rx : {}{} tx port : {}", fmt::ptr(this), addressPrefix.toStdString(),
            d->rxPort, d->txPort);
    else
        Logger::WORKER->warn("[{}] Start Udp Socket Worker rx port : {}{}", fmt::ptr(this), addressPrefix.toStdString(), d->rxPort);

    d->isBounded = false;
    d->socket = new QUdpSocket(this);
    // A sending port of its own needs a second socket. With input enabled, rxPort 5000 and txPort
    // 0 give one socket that receives and sends on 5000; txPort 6000 gives one that receives on
    // 5000 and one that sends from 6000.
    if (d->inputEnabled && (d->separateRxTxSockets || d->txPort != 0))
        d->rxSocket = new QUdpSocket(this);
    d->multicast.attach(d->socket, d->receivingSocket(), d->inputEnabled);
    // Must come before binding: the state change emitted by the bind sets isBounded, and without
    // it checkSendable refuses every datagram.
    connectSockets();

    if (!bindSockets()) {
        // The sockets stay allocated until the queued watchdog call stops the worker; groups and
        // counters are not started for this attempt.
        startWatchdog();
        return;
    }
    Logger::WORKER->debug("[{}] Success bind to {}:{}", fmt::ptr(this), d->socket->localAddress().toString().toStdString(),
        d->socket->localPort());
    // Qt joins a multicast group only on a bound socket, so this follows the bind.
    d->multicast.joinConfiguredGroups();
    d->multicast.applyLoopbackToSockets();
    if (d->inputEnabled)
        d->receiver.attach(*d->receivingSocket());
    startBytesCounter();
}

void Worker::connectSockets()
{
    // Made at each start and removed by onStop; if it stayed, each restart would add one more call
    // of armWatchdog per failure. It is queued so that the sockets are not released in the middle
    // of the send, read or error signal that reported the failure.
    connect(this, &Worker::queueStartWatchdog, this, &Worker::armWatchdog, Qt::QueuedConnection);
    connect(d->socket, &QAbstractSocket::errorOccurred, this, &Worker::onSocketError);
    auto* receiving = d->receivingSocket();
    connect(receiving, &QIODevice::readyRead, this, &Worker::readPendingDatagrams);
    // The bound state follows the receiving socket alone; with two sockets, the sending one does
    // not change it on binding.
    connect(receiving, &QAbstractSocket::stateChanged, this, &Worker::onSocketStateChanged);
    if (d->rxSocket) {
        connect(d->rxSocket, &QAbstractSocket::errorOccurred, this, &Worker::onRxSocketError);
        // Nothing reads the sending socket when there are two, so what arrives at its port is
        // discarded.
        SendOnlySocket::dropWhatArrives(*d->socket);
    }
}

// Without input the single socket binds to txPort and rxPort is not used. With two sockets the
// receiving one goes first, and if it fails the sending one is not tried. A port of 0 lets the
// system choose.
bool Worker::bindSockets()
{
    const QHostAddress rxAddress = d->rxAddress.isEmpty() ? QHostAddress(QHostAddress::Any) : QHostAddress(d->rxAddress);
    if (d->rxSocket)
        return bindShared(*d->rxSocket, rxAddress, d->rxPort) && bindShared(*d->socket, QHostAddress(), d->txPort);
    if (d->inputEnabled)
        return bindShared(*d->socket, rxAddress, d->rxPort);
    return bindShared(*d->socket, QHostAddress(), d->txPort);
}

// Sockets bind in share mode, which multicast receivers on one machine need: then a second
// program binds a port the first holds without an error, and the datagrams sent to it reach
// only one of them. An exclusive trial bind first tells whether someone holds the port.
bool Worker::bindShared(QUdpSocket& socket, const QHostAddress& address, quint16 port)
{
    const std::string where = (address.isNull() ? QStringLiteral("Any") : address.toString()).toStdString();
    bool taken = false;
    // For port 0 the system picks a free port, so there is no holder to look for.
    if (port != 0) {
        // The trial socket must be gone before the real bind below, or it would hold the port
        // itself; the end of this block closes it.
        QUdpSocket trial;
        // Only an address in use counts as taken. A trial that fails for another reason leaves
        // this false, and the real bind reports its own error.
        taken = !trial.bind(address, port, QAbstractSocket::DontShareAddress)
            && trial.error() == QAbstractSocket::AddressInUseError;
    }
    // Emitted at each bind of the receiving socket, also with false, so that a true from an
    // earlier start doesn't linger. A worker without input always reports false.
    if (&socket == d->receivingSocket())
        emit rxPortSharedChanged(d->inputEnabled && taken);
    if (!socket.bind(address, port, BIND_MODE)) {
        Logger::WORKER->warn("[{}] Fail to bind to {}:{}: {}", fmt::ptr(this), where, port, socket.errorString().toStdString());
        return false;
    }
    if (taken) {
        Logger::WORKER->warn("[{}] Port {} on {} is already bound by another socket of this machine: it is shared, and "
                    "datagrams sent to it may reach the other one instead",
            fmt::ptr(this), port, where);
    }
    return true;
}

void Worker::releaseSocket(QUdpSocket*& socket)
{
    if (!socket)
        return;
    // Disconnected first, so that closing the socket no longer calls back into the worker. The
    // deletion is deferred in case the caller runs inside one of the socket's signals, and the
    // null pointer lets onStart create a new one.
    socket->disconnect(this);
    socket->deleteLater();
    socket = nullptr;
    d->isBounded = false;
    // Sent for each socket released, whether it was bound or not, so a stop with two sockets sends
    // it twice.
    emit isBoundedChanged(false);
}

void Worker::onStop()
{
    // Comes before the socket check: while the watchdog waits there is no socket, and a stop in
    // that time must still cancel the pending restart.
    stopWatchdog();
    if (!d->socket) {
        Logger::WORKER->warn("[{}] Can't stop udp socket worker because socket isn't valid", fmt::ptr(this));
        return;
    }
    // Multicast was given pointers to both sockets at the start, so it lets go of them before they
    // are released.
    d->multicast.detach();
    stopBytesCounter();
    // Cuts every connection from the worker to itself, including one made by a subclass; such a
    // connection has to be made again at each start.
    disconnect(this, nullptr, this, nullptr);
    d->receiver.detach();
    releaseSocket(d->socket);
    releaseSocket(d->rxSocket);
}

void Worker::onRestart()
{
    // Without a socket onStop only cancels the watchdog and logs, and onStart still runs; this is
    // how the watchdog's own restart works, after armWatchdog has closed the sockets.
    onStop();
    onStart();
}

// ---- settings

void Worker::setWatchdogTimeout(qulonglong ms)
{
    // Read when the next watchdog is armed; one already waiting keeps its interval.
    d->watchdogTimeout = ms;
}

void Worker::setAddress(const QString& address)
{
    if (d->rxAddress == address)
        return;
    d->rxAddress = address;
    onRestart();
}

void Worker::setRxPort(ushort port)
{
    if (d->rxPort == port)
        return;
    d->rxPort = port;
    // Without input no socket binds to rxPort, so the new value just waits for input to be
    // enabled.
    if (d->inputEnabled)
        onRestart();
}

void Worker::setTxPort(ushort port)
{
    if (d->txPort == port)
        return;
    d->txPort = port;
    onRestart();
}

void Worker::setInputEnabled(bool enabled)
{
    if (d->inputEnabled == enabled)
        return;
    d->inputEnabled = enabled;
    onRestart();
}

void Worker::setSeparateRxTxSockets(bool separate)
{
    // A non-zero txPort always means two sockets: with txPort 6000, a request for false still
    // stores true.
    const bool value = separate || d->txPort != 0;
    if (value == d->separateRxTxSockets)
        return;
    d->separateRxTxSockets = value;
    if (d->inputEnabled)
        onRestart();
}

void Worker::joinMulticastGroup(const QString& address) { d->multicast.joinGroup(address); }
void Worker::leaveMulticastGroup(const QString& address) { d->multicast.leaveGroup(address); }
void Worker::joinMulticastInterface(const QString& interfaceName) { d->multicast.joinInterface(interfaceName); }
void Worker::leaveMulticastInterface(const QString& interfaceName) { d->multicast.leaveInterface(interfaceName); }
void Worker::setMulticastLoopback(bool loopback) { d->multicast.setLoopback(loopback); }
void Worker::setMulticastOutgoingInterfaces(const QStringList& interfaces) { d->multicast.setOutgoingInterfaces(interfaces); }

// ---- receiving

bool Worker::isPacketValid(const std::uint8_t* buffer, std::size_t length) const
{
    // UDP allows empty datagrams, but here they are invalid.
    return buffer && length > 0;
}

void Worker::onDatagramReceived(const SharedDatagram& datagram)
{
    emit datagramReceived(datagram);
}

void Worker::readPendingDatagrams()
{
    if (!d->receivingSocket())
        return;
    // Pending datagrams must be taken out even when unwanted, because Qt does not emit readyRead
    // again while earlier ones remain unread.
    if (!d->inputEnabled) {
        SendOnlySocket::dropPending(*d->receivingSocket());
        return;
    }
    // Lets code called during the pass learn from isReading that more datagrams may follow. It is
    // cleared before readPassEnded, so slots of that signal already see false.
    d->reading = true;
    d->receiver.drain();
    d->reading = false;
    emit readPassEnded();
}

bool Worker::isReading() const
{
    return d->reading;
}

// ---- sending

bool Worker::checkSendable(const SharedDatagram& datagram) const
{
    const char* refusal = nullptr;
    // The order matters: the null check precedes the first access to the datagram. While the
    // watchdog waits, isBounded is false, so datagrams are dropped with a warning and not kept for
    // later.
    if (!d->isBounded)
        refusal = "Can't send datagram if socket isn't bounded";
    else if (!datagram)
        refusal = "Can't send null datagram";
    else if (!d->socket)
        refusal = "Can't send a datagram when the socket is null";
    else if (datagram->destinationAddress.isNull())
        refusal = "Can't send datagram to null address";
    else if (!datagram->buffer())
        refusal = "Can't send datagram with empty buffer";
    else if (datagram->length() == 0)
        refusal = "Can't send datagram with data length to 0";
    else if (datagram->length() > MAX_SEND_LENGTH)
        refusal = "Can't send datagram longer than 65507 bytes";
    if (refusal)
        Logger::WORKER->warn("[{}] {}", fmt::ptr(this), refusal);
    return !refusal;
}

void Worker::onSendDatagram(const SharedDatagram& datagram)
{
    if (!checkSendable(datagram))
        return;
    const QHostAddress& address = d->destinationOf(datagram->destinationAddress);
    if (address.isNull()) {
        // A bad destination is the caller's mistake, not a socket failure: refuse it and keep
        // the socket (and its reception) running.
        Logger::WORKER->warn("[{}] Can't send datagram to {} because it isn't an ip address", fmt::ptr(this),
            datagram->destinationAddress.toStdString());
        return;
    }
    const auto* bytes = reinterpret_cast<const char*>(datagram->buffer());
    const auto length = static_cast<qint64>(datagram->length());
    qint64 written = 0;
    // Multicast goes through the membership helper. A unicast hop limit needs QNetworkDatagram,
    // whose payload is a copy of the bytes; a ttl of 0 sets no limit and takes the direct write
    // without that copy.
    if (address.isMulticast()) {
        written = d->multicast.send(bytes, length, address, datagram->destinationPort, datagram->ttl);
    } else if (datagram->ttl != 0) {
        QNetworkDatagram unicast(QByteArray(bytes, static_cast<int>(length)), address, datagram->destinationPort);
        unicast.setHopLimit(datagram->ttl);
        written = d->socket->writeDatagram(unicast);
    } else {
        written = d->writer.write(*d->socket, bytes, length, address, datagram->destinationPort);
    }

    // The length is at least 1 here, so 0 is a failure as well as -1. For 100 bytes, a result of 0
    // or 60 leads to a restart, and 100 is counted as sent.
    if (written <= 0) {
        // The call is only queued, so the socket still exists for the error text below.
        startWatchdog();
        Logger::WORKER->warn("[{}] Fail to send datagram to {}:{}, 0 bytes written out of {}. Restart Socket. {}", fmt::ptr(this),
            datagram->destinationAddress.toStdString(), datagram->destinationPort, length,
            d->socket->errorString().toStdString());
    } else if (written != length) {
        startWatchdog();
        Logger::WORKER->warn("[{}] Fail to send datagram, {}/{} bytes written. Restart Socket. {}", fmt::ptr(this), written, length,
            d->socket->errorString().toStdString());
    } else {
        d->counters.sent(static_cast<qulonglong>(written));
    }
}

// ---- watchdog

void Worker::startWatchdog()
{
    // Has no effect on a stopped worker, since onStop has removed the connection to armWatchdog.
    emit queueStartWatchdog();
}

void Worker::armWatchdog()
{
    // Several failures can be queued before the first is handled, such as a run of failed sends.
    // The first arms the watchdog and the others end here.
    if (d->watchdog) {
        Logger::WORKER->warn("[{}] Watchdog already running, fail to start it", fmt::ptr(this));
        return;
    }
    // Must precede the new timer, because onStop deletes the current watchdog. It also closes the
    // sockets for the whole wait.
    onStop();
    d->watchdog = new QTimer(this);
    d->watchdog->setObjectName(QStringLiteral("watchdog"));
    d->watchdog->setTimerType(Qt::VeryCoarseTimer);
    d->watchdog->setInterval(static_cast<int>(d->watchdogTimeout));
    connect(d->watchdog, &QTimer::timeout, this, &Worker::onWatchdogTimeout, Qt::QueuedConnection);
    Logger::WORKER->debug("[{}] Start watchdog to restart socket in {} ms", fmt::ptr(this), d->watchdogTimeout);
    d->watchdog->start();
}

void Worker::onWatchdogTimeout()
{
    Logger::WORKER->debug("[{}] Watchdog timeout, try to restart socket", fmt::ptr(this));
    // Ends this timer through onStop. If binding fails again, onStart asks for a new watchdog, so
    // attempts repeat at this interval until one succeeds.
    onRestart();
}

void Worker::stopWatchdog()
{
    if (!d->watchdog)
        return;
    d->watchdog->disconnect(this);
    d->watchdog->stop();
    d->watchdog->deleteLater();
    d->watchdog = nullptr;
}

// ---- traffic counters

void Worker::startBytesCounter()
{
    // The values are the amounts of one period, not running totals, and are sent each period even
    // when they are zero.
    d->counters.start(this, [this](const TrafficCounters::Amounts& amounts) {
        emit rxBytesCounterChanged(amounts.rxBytes);
        emit txBytesCounterChanged(amounts.txBytes);
        emit rxPacketsCounterChanged(amounts.rxPackets);
        emit txPacketsCounterChanged(amounts.txPackets);
        emit rxInvalidPacketsCounterChanged(amounts.rxInvalidPackets);
    });
}

void Worker::stopBytesCounter()
{
    // Zeros keep listeners from showing the last second's traffic after a stop. The rejected count
    // gets none, because it is carried over to the next report.
    emit rxBytesCounterChanged(0);
    emit txBytesCounterChanged(0);
    emit rxPacketsCounterChanged(0);
    emit txPacketsCounterChanged(0);
    d->counters.stop();
}

// ---- socket errors and state

void Worker::onSocketError(QAbstractSocket::SocketError error)
{
    onSocketErrorCommon(error, d->socket);
}

void Worker::onRxSocketError(QAbstractSocket::SocketError error)
{
    onSocketErrorCommon(error, d->rxSocket);
}

void Worker::onSocketErrorCommon(QAbstractSocket::SocketError error, QUdpSocket* socket)
{
    if (!socket)
        return;
    // A remote port without a listener is no failure of this socket, so neither socketError nor a
    // restart follows.
    if (error == QAbstractSocket::ConnectionRefusedError) {
        if (d->inputEnabled)
            Logger::WORKER->debug("[{}] Ignoring socket error ({}), because it simply mean we received an ICMP packet "
                         "Destination unreachable.",
                fmt::ptr(this), socket->errorString().toStdString());
        return;
    }
    Logger::WORKER->warn("[{}] Socket Error ({}) : {}", fmt::ptr(this), int(error), socket->errorString().toStdString());
    emit socketError(int(error), socket->errorString());
    startWatchdog();
}

void Worker::onSocketStateChanged(QAbstractSocket::SocketState socketState)
{
    // From Bound to Closing this emits false; from Closing to Unconnected nothing changes and
    // nothing is emitted.
    const bool bounded = socketState == QAbstractSocket::BoundState;
    if (bounded == d->isBounded)
        return;
    d->isBounded = bounded;
    emit isBoundedChanged(bounded);
}

} // namespace netudp
