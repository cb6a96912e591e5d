#include "net/udp/Worker.h"

#include "net/udp/DatagramRing.h"
#include "net/udp/InterfacesProvider.h"
#include "net/udp/Logging.h"
#include "net/udp/NativeDatagramReader.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QPointer>
#include <QTimer>
#include <QUdpSocket>

#include <cstring>
#include <map>

namespace netudp {

namespace {

constexpr auto BIND_MODE = QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint;
constexpr int COUNTER_PERIOD_MS = 1000;
constexpr int WATCHER_PERIOD_MS = 2500;
constexpr qint64 OUTPUT_IDLE_MS = 10000;
constexpr int DEFAULT_MULTICAST_TTL = 8;

const char* boolText(bool value)
{
    return value ? "true" : "false";
}

QTimer* makeCoarseTimer(QObject* parent, int interval)
{
    auto* timer = new QTimer(parent);
    timer->setTimerType(Qt::VeryCoarseTimer);
    timer->setInterval(interval);
    return timer;
}

void deleteTimer(QTimer*& timer, QObject* owner)
{
    if (!timer)
        return;
    timer->disconnect(owner);
    timer->stop();
    timer->deleteLater();
    timer = nullptr;
}

// A received address as text, converted only when it differs from the previous one, so a
// steady stream from one peer does not build a new string per datagram.
struct AddressText {
    QHostAddress address;
    QString text;

    const QString& of(const QHostAddress& other)
    {
        if (other != address || text.isNull()) {
            address = other;
            text = other.toString();
        }
        return text;
    }
};

} // namespace

struct Worker::Private {
    qulonglong watchdogTimeout = 5000;
    QString rxAddress;
    ushort rxPort = 0;
    ushort txPort = 0;
    bool separateRxTxSockets = false;
    std::set<QString> multicastGroups;
    std::set<QString> listeningInterfaces;
    std::set<QString> outgoingInterfaces;
    bool inputEnabled = false;
    bool multicastLoopback = false;
    std::uint8_t multicastTtl = 0;

    QUdpSocket* socket = nullptr;
    QUdpSocket* rxSocket = nullptr;
    bool isBounded = false;
    QTimer* watchdog = nullptr;
    QTimer* counter = nullptr;

    qulonglong rxBytes = 0;
    qulonglong txBytes = 0;
    qulonglong rxPackets = 0;
    qulonglong txPackets = 0;
    qulonglong rxInvalidPackets = 0;

    DatagramRing ring;
    NativeDatagramReader reader;
    AddressText sender;
    AddressText destination;

    std::set<QString> trackedInterfaces;
    std::map<QString, std::set<QString>> joined;
    std::map<QString, std::set<QString>> pendingJoin;
    QTimer* listeningWatcher = nullptr;

    std::map<QString, QUdpSocket*> outputSockets;
    std::set<QString> waitingInterfaces;
    bool outputSocketsCreated = false;
    QElapsedTimer lastMulticastSend;
    QTimer* outputWatcher = nullptr;

    QUdpSocket* receivingSocket() const { return rxSocket ? rxSocket : socket; }
};

Worker::Worker(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
}

Worker::~Worker() = default;

void Worker::initialize(qulonglong watchdogTimeout, const QString& rxAddress, ushort rxPort, ushort txPort,
    bool separateRxTxSockets, const std::set<QString>& multicastGroups,
    const std::set<QString>& multicastListeningInterfaces, const std::set<QString>& multicastOutgoingInterfaces,
    bool inputEnabled, bool multicastLoopback)
{
    d->watchdogTimeout = watchdogTimeout;
    d->rxAddress = rxAddress;
    d->rxPort = rxPort;
    d->txPort = txPort;
    d->separateRxTxSockets = separateRxTxSockets;
    d->multicastGroups = multicastGroups;
    d->listeningInterfaces = multicastListeningInterfaces;
    d->outgoingInterfaces = multicastOutgoingInterfaces;
    d->inputEnabled = inputEnabled;
    d->multicastLoopback = multicastLoopback;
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
bool Worker::multicastLoopback() const { return d->multicastLoopback; }
std::uint8_t Worker::multicastTtl() const { return d->multicastTtl; }
bool Worker::inputEnabled() const { return d->inputEnabled; }
bool Worker::separateRxTxSocketsChanged() const { return d->separateRxTxSockets; }
QUdpSocket* Worker::rxSocket() const { return d->receivingSocket(); }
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
    if (d->socket) {
        qCWarning(netudp_worker_log) << "Can't start udp socket worker because socket is already valid";
        return;
    }
    const QString addressPrefix = d->rxAddress.isEmpty() ? QString() : d->rxAddress + QStringLiteral(":");
    if (d->inputEnabled)
        qCWarning(netudp_worker_log).noquote() << "Start Udp Socket Worker rx : " << addressPrefix << d->rxPort
                                               << "tx port :" << d->txPort;
    else
        qCWarning(netudp_worker_log).noquote() << "Start Udp Socket Worker rx port : " << addressPrefix << d->rxPort;

    d->isBounded = false;
    d->joined.clear();
    d->pendingJoin.clear();
    d->trackedInterfaces.clear();

    d->socket = new QUdpSocket(this);
    if (d->inputEnabled && (d->separateRxTxSockets || d->txPort != 0))
        d->rxSocket = new QUdpSocket(this);
    connectSockets();

    if (!bindSockets()) {
        qCWarning(netudp_worker_log).noquote() << "Fail to bind to"
                                               << (d->rxAddress.isEmpty() ? QStringLiteral("Any") : d->rxAddress)
                                               << ":" << d->socket->localPort();
        startWatchdog();
        return;
    }
    qCDebug(netudp_worker_log).noquote() << "Success bind to " << d->socket->localAddress().toString() << ":"
                                         << d->socket->localPort();
    if (!d->multicastGroups.empty() && d->inputEnabled)
        joinConfiguredGroups();
    setMulticastLoopbackToSocket();
    if (d->inputEnabled)
        d->reader.attach(d->receivingSocket()->socketDescriptor());
    startBytesCounter();
}

void Worker::connectSockets()
{
    connect(this, &Worker::queueStartWatchdog, this, &Worker::armWatchdog, Qt::QueuedConnection);
    connect(d->socket, &QAbstractSocket::errorOccurred, this, &Worker::onSocketError);
    auto* receiving = d->receivingSocket();
    connect(receiving, &QIODevice::readyRead, this, &Worker::readPendingDatagrams);
    connect(receiving, &QAbstractSocket::stateChanged, this, &Worker::onSocketStateChanged);
    if (d->rxSocket)
        connect(d->rxSocket, &QAbstractSocket::errorOccurred, this, &Worker::onRxSocketError);
}

bool Worker::bindSockets()
{
    const QHostAddress rxAddress = d->rxAddress.isEmpty() ? QHostAddress(QHostAddress::Any) : QHostAddress(d->rxAddress);
    if (d->rxSocket)
        return d->rxSocket->bind(rxAddress, d->rxPort, BIND_MODE) && d->socket->bind(QHostAddress(), d->txPort, BIND_MODE);
    if (d->inputEnabled)
        return d->socket->bind(rxAddress, d->rxPort, BIND_MODE);
    return d->socket->bind(QHostAddress(), d->txPort, BIND_MODE);
}

void Worker::joinConfiguredGroups()
{
    if (d->listeningInterfaces.empty()) {
        tryJoinAllAvailableInterfaces();
        return;
    }
    for (const auto& iface : d->listeningInterfaces) {
        for (const auto& group : d->multicastGroups)
            joinAndTrackMulticastGroup(group, iface);
    }
}

void Worker::releaseSocket(QUdpSocket*& socket)
{
    if (!socket)
        return;
    socket->disconnect(this);
    socket->deleteLater();
    socket = nullptr;
    d->isBounded = false;
    Q_EMIT isBoundedChanged(false);
}

void Worker::onStop()
{
    stopWatchdog();
    if (!d->socket) {
        qCWarning(netudp_worker_log) << "Can't stop udp socket worker because socket isn't valid";
        return;
    }
    stopListeningMulticastInterfaceWatcher();
    stopOutputMulticastInterfaceWatcher();
    stopBytesCounter();
    disconnect(this, nullptr, this, nullptr);

    releaseSocket(d->socket);
    releaseSocket(d->rxSocket);
    d->reader.detach();

    d->multicastTtl = 0;
    for (const auto& [name, socket] : d->outputSockets)
        socket->deleteLater();
    d->outputSockets.clear();
    d->pendingJoin.clear();
    d->joined.clear();
    d->trackedInterfaces.clear();
    d->waitingInterfaces.clear();
    d->outputSocketsCreated = false;
}

void Worker::onRestart()
{
    onStop();
    onStart();
}

// ---- settings

void Worker::setWatchdogTimeout(qulonglong ms)
{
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
    const bool value = separate || d->txPort != 0;
    if (value == d->separateRxTxSockets)
        return;
    d->separateRxTxSockets = value;
    if (d->inputEnabled)
        onRestart();
}

// ---- receiving

bool Worker::isPacketValid(const std::uint8_t* buffer, std::size_t length) const
{
    return buffer && length > 0;
}

void Worker::onDatagramReceived(const SharedDatagram& datagram)
{
    Q_EMIT datagramReceived(datagram);
}

void Worker::readPendingDatagrams()
{
    if (!d->receivingSocket() || !d->inputEnabled)
        return;
    // Qt re-arms its read notification only after one of its own reads: the first datagram of
    // a pass is peeked natively and then dropped through Qt, the following ones are read
    // natively, which allocates nothing.
    bool qtHasRead = false;
    for (;;) {
        auto* socket = d->receivingSocket();
        if (!socket || !socket->isValid())
            return;
        if (d->reader.descriptor() != socket->socketDescriptor()) {
            readWithQt();
            return;
        }
        const auto status = d->reader.receive(qtHasRead ? NativeDatagramReader::Mode::Consume
                                                        : NativeDatagramReader::Mode::Peek);
        if (status == NativeDatagramReader::Status::NoDatagram)
            return;
        if (status == NativeDatagramReader::Status::Failed) {
            readWithQt();
            return;
        }
        if (!qtHasRead) {
            if (socket->readDatagram(nullptr, 0) < 0)
                return;
            qtHasRead = true;
        }
        if (status == NativeDatagramReader::Status::Empty) {
            dropEmptyDatagram();
            continue;
        }
        if (!receiveNative())
            return;
    }
}

void Worker::readWithQt()
{
    for (;;) {
        auto* socket = d->receivingSocket();
        if (!socket || !socket->isValid() || !socket->hasPendingDatagrams())
            return;
        if (socket->pendingDatagramSize() == 0) {
            dropEmptyDatagram();
            if (socket->readDatagram(nullptr, 0) < 0)
                return;
            continue;
        }
        if (!receiveOne(socket))
            return;
    }
}

void Worker::dropEmptyDatagram()
{
    // Empty datagrams (also what an ICMP "unreachable" can leave) are dropped and the loop
    // goes on: stopping here would let a peer stall reception with empty packets.
    qCWarning(netudp_worker_log).noquote()
        << "Receive datagram with size 0. This may means : \n- That host is unreachable (receive an ICMP "
           "packet destination unreachable).\n- Your OS doesn't support IGMP (if last packet sent was "
           "multicast). On unix system you can check with netstat -g";
    ++d->rxInvalidPackets;
}

bool Worker::restartOnBadDatagram()
{
    ++d->rxInvalidPackets;
    startWatchdog();
    return false;
}

bool Worker::refuseTooLong(std::size_t length)
{
    qCWarning(netudp_worker_log).noquote() << "Receive a datagram with size of " << length
                                           << ", that is too big for a datagram. Restart Socket.";
    return restartOnBadDatagram();
}

bool Worker::receiveNative()
{
    const auto length = d->reader.length();
    // A payload cut short by the reader's buffer is too long anyway; never check a cut one.
    if (length > NativeDatagramReader::BUFFER_SIZE)
        return refuseTooLong(length);
    SharedDatagram datagram;
    if (!admitPayload(d->reader.payload(), length, datagram))
        return false;
    if (datagram) {
        d->reader.fillAddressing(*datagram);
        deliver(datagram);
    }
    return true;
}

bool Worker::receiveOne(QUdpSocket* socket)
{
    const QNetworkDatagram received = socket->receiveDatagram();
    if (!received.isValid()) {
        qCWarning(netudp_worker_log) << "Receive datagram that is marked not valid. Restart Socket.This may be a sign "
                                        "that your OS doesn't support IGMP. On unix system you can check with netstat -g";
        return restartOnBadDatagram();
    }
    const QByteArray payload = received.data();
    SharedDatagram datagram;
    if (!admitPayload(reinterpret_cast<const std::uint8_t*>(payload.constData()), std::size_t(payload.size()), datagram))
        return false;
    if (!datagram)
        return true;
    datagram->destinationAddress = d->destination.of(received.destinationAddress());
    if (received.destinationPort() >= 0)
        datagram->destinationPort = static_cast<std::uint16_t>(received.destinationPort());
    datagram->senderAddress = d->sender.of(received.senderAddress());
    if (received.senderPort() >= 0)
        datagram->senderPort = static_cast<std::uint16_t>(received.senderPort());
    if (received.hopLimit() >= 0)
        datagram->ttl = static_cast<std::uint8_t>(received.hopLimit() & 0xFF);
    deliver(datagram);
    return true;
}

bool Worker::admitPayload(const std::uint8_t* bytes, std::size_t length, SharedDatagram& datagram)
{
    if (length == 0) {
        qCWarning(netudp_worker_log) << "Receive an empty datagram. Simply discard the packet";
        ++d->rxInvalidPackets;
        return true;
    }
    if (!isPacketValid(bytes, length)) {
        qCWarning(netudp_worker_log) << "Receive not valid application datagram. Simply discard the packet";
        ++d->rxInvalidPackets;
        return true;
    }
    if (length > MAX_RECEIVE_LENGTH)
        return refuseTooLong(length);
    datagram = makeDatagram(length);
    std::memcpy(datagram->buffer(), bytes, length);
    return true;
}

void Worker::deliver(const SharedDatagram& datagram)
{
    d->rxBytes += datagram->length();
    ++d->rxPackets;
    onDatagramReceived(datagram);
}

// ---- sending

bool Worker::checkSendable(const SharedDatagram& datagram) const
{
    const char* refusal = nullptr;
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
        qCWarning(netudp_worker_log) << refusal;
    return !refusal;
}

void Worker::onSendDatagram(const SharedDatagram& datagram)
{
    if (!checkSendable(datagram))
        return;
    const QHostAddress address(datagram->destinationAddress);
    if (address.isNull()) {
        // A bad destination is the caller's mistake, not a socket failure: refuse it and keep
        // the socket (and its reception) running.
        qCWarning(netudp_worker_log) << "Can't send datagram to" << datagram->destinationAddress
                                     << "because it isn't an ip address";
        return;
    }
    const auto* bytes = reinterpret_cast<const char*>(datagram->buffer());
    const auto length = static_cast<qint64>(datagram->length());
    qint64 written = 0;
    if (address.isMulticast()) {
        written = sendMulticast(*datagram, address);
    } else if (datagram->ttl != 0) {
        QNetworkDatagram unicast(QByteArray(bytes, static_cast<int>(length)), address, datagram->destinationPort);
        unicast.setHopLimit(datagram->ttl);
        written = d->socket->writeDatagram(unicast);
    } else {
        written = d->socket->writeDatagram(bytes, length, address, datagram->destinationPort);
    }

    if (written <= 0) {
        startWatchdog();
        qCWarning(netudp_worker_log).noquote()
            << "Fail to send datagram to " << datagram->destinationAddress << ":" << datagram->destinationPort
            << ", 0 bytes written out of " << length << ". Restart Socket. " << d->socket->errorString();
    } else if (written != length) {
        startWatchdog();
        qCWarning(netudp_worker_log).noquote() << "Fail to send datagram, " << written << "/" << length
                                               << " bytes written. Restart Socket. " << d->socket->errorString();
    } else {
        ++d->txPackets;
        d->txBytes += static_cast<qulonglong>(written);
    }
}

qint64 Worker::sendMulticast(const Datagram& datagram, const QHostAddress& address)
{
    if (!d->outputSocketsCreated)
        createMulticastOutputSockets();
    const auto* bytes = reinterpret_cast<const char*>(datagram.buffer());
    const auto length = static_cast<qint64>(datagram.length());
    if (d->outputSockets.empty())
        return d->socket->writeDatagram(bytes, length, address, datagram.destinationPort);
    qint64 written = 0;
    bool first = true;
    for (const auto& [name, socket] : d->outputSockets) {
        socket->setSocketOption(QAbstractSocket::MulticastTtlOption,
            d->multicastTtl ? int(d->multicastTtl) : DEFAULT_MULTICAST_TTL);
        const auto result = socket->writeDatagram(bytes, length, address, datagram.destinationPort);
        if (first)
            written = result;
        first = false;
    }
    d->lastMulticastSend.start();
    return written;
}

// ---- watchdog

void Worker::startWatchdog()
{
    Q_EMIT queueStartWatchdog();
}

void Worker::armWatchdog()
{
    if (d->watchdog) {
        qCWarning(netudp_worker_log) << "Watchdog already running, fail to start it";
        return;
    }
    onStop();
    d->watchdog = makeCoarseTimer(this, static_cast<int>(d->watchdogTimeout));
    connect(d->watchdog, &QTimer::timeout, this, &Worker::onWatchdogTimeout, Qt::QueuedConnection);
    qCDebug(netudp_worker_log).noquote() << "Start watchdog to restart socket in " << d->watchdogTimeout << " ms";
    d->watchdog->start();
}

void Worker::onWatchdogTimeout()
{
    qCDebug(netudp_worker_log) << "Watchdog timeout, try to restart socket";
    onRestart();
}

void Worker::stopWatchdog()
{
    deleteTimer(d->watchdog, this);
}

// ---- traffic counters

void Worker::startBytesCounter()
{
    d->counter = makeCoarseTimer(this, COUNTER_PERIOD_MS);
    connect(d->counter, &QTimer::timeout, this, &Worker::onCounterTick);
    d->counter->start();
}

void Worker::onCounterTick()
{
    Q_EMIT rxBytesCounterChanged(d->rxBytes);
    Q_EMIT txBytesCounterChanged(d->txBytes);
    Q_EMIT rxPacketsCounterChanged(d->rxPackets);
    Q_EMIT txPacketsCounterChanged(d->txPackets);
    Q_EMIT rxInvalidPacketsCounterChanged(d->rxInvalidPackets);
    d->rxBytes = 0;
    d->txBytes = 0;
    d->rxPackets = 0;
    d->txPackets = 0;
    d->rxInvalidPackets = 0;
}

void Worker::stopBytesCounter()
{
    Q_EMIT rxBytesCounterChanged(0);
    Q_EMIT txBytesCounterChanged(0);
    Q_EMIT rxPacketsCounterChanged(0);
    Q_EMIT txPacketsCounterChanged(0);
    deleteTimer(d->counter, this);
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
    if (error == QAbstractSocket::ConnectionRefusedError) {
        if (d->inputEnabled)
            qCDebug(netudp_worker_log).noquote()
                << "Ignoring socket error (" << socket->errorString()
                << "), because it simply mean we received an ICMP packet Destination unreachable.";
        return;
    }
    qCWarning(netudp_worker_log).noquote() << "Socket Error (" << error << ") : " << socket->errorString();
    Q_EMIT socketError(int(error), socket->errorString());
    startWatchdog();
}

void Worker::onSocketStateChanged(QAbstractSocket::SocketState socketState)
{
    const bool bounded = socketState == QAbstractSocket::BoundState;
    if (bounded == d->isBounded)
        return;
    d->isBounded = bounded;
    Q_EMIT isBoundedChanged(bounded);
}

// ---- multicast membership

bool Worker::isUsable(const IInterface& iface) const
{
    return iface.isValid() && iface.isUp() && iface.isRunning()
        && (iface.canMulticast() || (iface.isLoopBack() && d->multicastLoopback));
}

bool Worker::socketJoinMulticastGroup(const QString& group, const QString& interfaceName)
{
    const QHostAddress address(group);
    const auto iface = QNetworkInterface::interfaceFromName(interfaceName);
    const auto flags = iface.flags();
    const bool usable = iface.isValid() && flags.testFlag(QNetworkInterface::IsUp)
        && flags.testFlag(QNetworkInterface::IsRunning)
        && (flags.testFlag(QNetworkInterface::CanMulticast)
            || (flags.testFlag(QNetworkInterface::IsLoopBack) && d->multicastLoopback));
    auto* socket = d->receivingSocket();
    if (!socket) {
        qCWarning(netudp_worker_log) << "Can't join multicast group when socket isn't started";
        return false;
    }
    if (!usable) {
        qCWarning(netudp_worker_log).noquote()
            << "Fail to join multicast group " << group << " on interface " << interfaceName
            << "because iface is not valid : IsUp:" << boolText(flags.testFlag(QNetworkInterface::IsUp))
            << ", IsRunning:" << boolText(flags.testFlag(QNetworkInterface::IsRunning))
            << ", CanMulticast:" << boolText(flags.testFlag(QNetworkInterface::CanMulticast))
            << ", IsLoopBack:" << boolText(flags.testFlag(QNetworkInterface::IsLoopBack));
        return false;
    }
    if (!socket->joinMulticastGroup(address, iface)) {
        qCWarning(netudp_worker_log).noquote() << "Fail to join multicast group " << group << " on interface "
                                               << interfaceName << ", error : " << socket->errorString();
        return false;
    }
    qCDebug(netudp_worker_log).noquote() << "Success Join multicast group " << group << " on iface " << interfaceName;
    Q_EMIT multicastGroupJoined(group, interfaceName);
    return true;
}

bool Worker::socketLeaveMulticastGroup(const QString& group, const QString& interfaceName)
{
    const QHostAddress address(group);
    const auto iface = QNetworkInterface::interfaceFromName(interfaceName);
    const auto flags = iface.flags();
    auto* socket = d->receivingSocket();
    if (!socket || !iface.isValid()
        || !(flags.testFlag(QNetworkInterface::IsUp) || flags.testFlag(QNetworkInterface::IsRunning))) {
        qCWarning(netudp_worker_log).noquote() << "Fail to leave multicast group " << group << "  on interface "
                                               << interfaceName << ", because interface is not valid";
        return false;
    }
    if (!socket->leaveMulticastGroup(address, iface)) {
        qCWarning(netudp_worker_log).noquote() << "Fail to leave multicast group " << group << "  on interface "
                                               << interfaceName << ", error : " << socket->errorString();
        return false;
    }
    qCDebug(netudp_worker_log).noquote() << "Success Leave multicast group " << group << " on interface "
                                         << interfaceName;
    Q_EMIT multicastGroupLeaved(group, interfaceName);
    return true;
}

bool Worker::joinAndTrackMulticastGroup(const QString& group, const QString& interfaceName)
{
    startListeningMulticastInterfaceWatcher();
    const bool joined = socketJoinMulticastGroup(group, interfaceName);
    (joined ? d->joined : d->pendingJoin)[interfaceName].insert(group);
    return joined;
}

void Worker::tryJoinAllAvailableInterfaces()
{
    if (!d->listeningInterfaces.empty() || !d->inputEnabled || !d->receivingSocket())
        return;
    for (const auto& iface : InterfacesProvider::allInterfaces(true)) {
        const auto name = iface->name();
        if (!d->trackedInterfaces.insert(name).second)
            continue;
        for (const auto& group : d->multicastGroups)
            joinAndTrackMulticastGroup(group, name);
    }
}

void Worker::tryLeaveAllAvailableInterfaces()
{
    if (!d->listeningInterfaces.empty() || !d->receivingSocket())
        return;
    for (const auto& [name, groups] : d->joined) {
        for (const auto& group : groups)
            socketLeaveMulticastGroup(group, name);
    }
    d->joined.clear();
    d->pendingJoin.clear();
    d->trackedInterfaces.clear();
    stopListeningMulticastInterfaceWatcher();
}

void Worker::joinMulticastGroup(const QString& address)
{
    qCDebug(netudp_worker_log) << "Join Multicast group " << address;
    if (!d->multicastGroups.insert(address).second || !d->inputEnabled || !d->receivingSocket())
        return;
    if (!d->listeningInterfaces.empty()) {
        for (const auto& iface : d->listeningInterfaces)
            joinAndTrackMulticastGroup(address, iface);
    } else if (!d->trackedInterfaces.empty()) {
        for (const auto& iface : std::set<QString>(d->trackedInterfaces))
            joinAndTrackMulticastGroup(address, iface);
    } else {
        tryJoinAllAvailableInterfaces();
    }
}

void Worker::leaveMulticastGroup(const QString& address)
{
    qCDebug(netudp_worker_log) << "Leave Multicast group " << address;
    if (d->multicastGroups.erase(address) == 0 || !d->receivingSocket())
        return;
    for (auto it = d->joined.begin(); it != d->joined.end();) {
        if (it->second.erase(address))
            socketLeaveMulticastGroup(address, it->first);
        it = it->second.empty() ? d->joined.erase(it) : std::next(it);
    }
    for (auto it = d->pendingJoin.begin(); it != d->pendingJoin.end();) {
        it->second.erase(address);
        it = it->second.empty() ? d->pendingJoin.erase(it) : std::next(it);
    }
    if (d->multicastGroups.empty())
        stopListeningMulticastInterfaceWatcher();
}

void Worker::joinMulticastInterface(const QString& interfaceName)
{
    if (d->listeningInterfaces.empty())
        tryLeaveAllAvailableInterfaces();
    if (!d->listeningInterfaces.insert(interfaceName).second || !d->inputEnabled || !d->receivingSocket())
        return;
    for (const auto& group : d->multicastGroups)
        joinAndTrackMulticastGroup(group, interfaceName);
}

void Worker::leaveMulticastInterface(const QString& interfaceName)
{
    if (d->listeningInterfaces.erase(interfaceName) == 0 || !d->receivingSocket())
        return;
    if (const auto it = d->joined.find(interfaceName); it != d->joined.end()) {
        for (const auto& group : it->second)
            socketLeaveMulticastGroup(group, interfaceName);
        d->joined.erase(it);
    }
    d->pendingJoin.erase(interfaceName);
    if (d->listeningInterfaces.empty()) {
        stopListeningMulticastInterfaceWatcher();
        tryJoinAllAvailableInterfaces();
    }
}

void Worker::startListeningMulticastInterfaceWatcher()
{
    if (d->listeningWatcher)
        return;
    d->listeningWatcher = makeCoarseTimer(this, WATCHER_PERIOD_MS);
    connect(d->listeningWatcher, &QTimer::timeout, this, &Worker::onListeningWatcherTick, Qt::QueuedConnection);
    d->listeningWatcher->start();
}

void Worker::stopListeningMulticastInterfaceWatcher()
{
    deleteTimer(d->listeningWatcher, this);
}

void Worker::onListeningWatcherTick()
{
    const auto interfaces = InterfacesProvider::allInterfaces(true);
    if (d->listeningInterfaces.empty()) {
        std::set<QString> present;
        for (const auto& iface : interfaces) {
            const auto name = iface->name();
            present.insert(name);
            if (d->trackedInterfaces.insert(name).second && !d->pendingJoin.count(name))
                d->pendingJoin[name] = d->multicastGroups;
        }
        for (const auto& name : std::set<QString>(d->trackedInterfaces)) {
            if (present.count(name))
                continue;
            qCDebug(netudp_worker_log).noquote()
                << "Interface " << name << "  disappeared, It will be removed from tracked ifaces";
            if (const auto it = d->joined.find(name); it != d->joined.end()) {
                for (const auto& group : it->second)
                    socketLeaveMulticastGroup(group, name);
                d->joined.erase(it);
            }
            d->pendingJoin.erase(name);
            d->trackedInterfaces.erase(name);
        }
    }
    for (auto it = d->joined.begin(); it != d->joined.end();) {
        if (isUsable(*InterfacesProvider::interfaceFromName(it->first, true))) {
            ++it;
            continue;
        }
        qCDebug(netudp_worker_log).noquote() << "Interface " << it->first
                                             << " isn't valid anymore, It will be removed from joined ifaces. The "
                                                "worker will try to re join later the iface";
        d->pendingJoin[it->first].insert(it->second.begin(), it->second.end());
        it = d->joined.erase(it);
    }
    for (const auto& name : [this] {
             std::vector<QString> names;
             for (const auto& [name, groups] : d->pendingJoin)
                 names.push_back(name);
             return names;
         }()) {
        if (!isUsable(*InterfacesProvider::interfaceFromName(name, true)))
            continue;
        for (const auto& group : std::set<QString>(d->pendingJoin[name])) {
            if (joinAndTrackMulticastGroup(group, name))
                d->pendingJoin[name].erase(group);
        }
    }
    for (auto it = d->pendingJoin.begin(); it != d->pendingJoin.end();)
        it = it->second.empty() ? d->pendingJoin.erase(it) : std::next(it);
    if (d->joined.empty() && d->pendingJoin.empty())
        stopListeningMulticastInterfaceWatcher();
}

// ---- multicast output sockets

void Worker::createMulticastSocketForInterface(const IInterface& iface)
{
    const auto name = iface.name();
    if (!isUsable(iface)) {
        d->waitingInterfaces.insert(name);
        return;
    }
    if (d->outputSockets.count(name)) {
        qCWarning(netudp_worker_log).noquote() << "Multicast tx socket is already instantiated for iface " << name
                                               << ". This might hide a bug in the iface retrieving system";
        d->waitingInterfaces.insert(name);
        return;
    }
    auto* socket = new QUdpSocket(this);
    if (!socket->bind(QHostAddress(), 0, BIND_MODE)) {
        socket->deleteLater();
        d->waitingInterfaces.insert(name);
        return;
    }
    socket->setMulticastInterface(QNetworkInterface::interfaceFromName(name));
    socket->setSocketOption(QAbstractSocket::MulticastLoopbackOption, d->multicastLoopback ? 1 : 0);
    connect(
        socket, &QAbstractSocket::errorOccurred, this,
        [this, name, socket = QPointer<QUdpSocket>(socket)] { onOutputSocketError(name, socket); },
        Qt::QueuedConnection);
    d->outputSockets[name] = socket;
}

void Worker::onOutputSocketError(const QString& name, QUdpSocket* socket)
{
    const auto it = d->outputSockets.find(name);
    if (!socket || it == d->outputSockets.end() || it->second != socket)
        return;
    qCWarning(netudp_worker_log).noquote() << name << ": Multicast tx error: " << socket->errorString();
    socket->deleteLater();
    d->outputSockets.erase(it);
    d->waitingInterfaces.insert(name);
}

void Worker::createMulticastOutputSockets()
{
    if (d->outputSocketsCreated) {
        qCWarning(netudp_worker_log) << "Can't create Multicast output sockets because they are already created. You "
                                        "should call 'destroyMulticastOutputSockets' before.";
        return;
    }
    if (!d->outgoingInterfaces.empty()) {
        for (const auto& name : d->outgoingInterfaces)
            createMulticastSocketForInterface(*InterfacesProvider::interfaceFromName(name, true));
    } else {
        for (const auto& iface : InterfacesProvider::allInterfaces(true))
            createMulticastSocketForInterface(*iface);
    }
    startOutputMulticastInterfaceWatcher();
    d->outputSocketsCreated = true;
}

void Worker::destroyMulticastOutputSockets()
{
    for (const auto& [name, socket] : d->outputSockets)
        socket->deleteLater();
    d->outputSockets.clear();
    d->waitingInterfaces.clear();
    stopOutputMulticastInterfaceWatcher();
    d->outputSocketsCreated = false;
}

void Worker::startOutputMulticastInterfaceWatcher()
{
    if (d->outputWatcher)
        return;
    d->outputWatcher = makeCoarseTimer(this, WATCHER_PERIOD_MS);
    connect(d->outputWatcher, &QTimer::timeout, this, &Worker::onOutputWatcherTick, Qt::DirectConnection);
    d->outputWatcher->start();
}

void Worker::stopOutputMulticastInterfaceWatcher()
{
    deleteTimer(d->outputWatcher, this);
}

void Worker::onOutputWatcherTick()
{
    if (!d->lastMulticastSend.isValid() || d->lastMulticastSend.elapsed() > OUTPUT_IDLE_MS) {
        destroyMulticastOutputSockets();
        return;
    }
    std::set<QString> present;
    for (const auto& iface : InterfacesProvider::allInterfaces(true))
        present.insert(iface->name());
    if (d->outgoingInterfaces.empty()) {
        for (const auto& name : present) {
            if (!d->outputSockets.count(name))
                d->waitingInterfaces.insert(name);
        }
    }
    for (auto it = d->waitingInterfaces.begin(); it != d->waitingInterfaces.end();) {
        if (present.count(*it)) {
            ++it;
            continue;
        }
        qCDebug(netudp_worker_log).noquote()
            << "Detect iface " << *it << " disappear, stop trying to instantiate a udp multicast socket for it";
        it = d->waitingInterfaces.erase(it);
    }
    for (auto it = d->outputSockets.begin(); it != d->outputSockets.end();) {
        if (present.count(it->first)) {
            ++it;
            continue;
        }
        qCDebug(netudp_worker_log).noquote()
            << "Detect iface " << it->first << "disappear, delete the associated multicast socket";
        it->second->deleteLater();
        it = d->outputSockets.erase(it);
    }
    const auto waiting = std::move(d->waitingInterfaces);
    d->waitingInterfaces.clear();
    for (const auto& name : waiting)
        createMulticastSocketForInterface(*InterfacesProvider::interfaceFromName(name, true));
}

void Worker::setMulticastOutgoingInterfaces(const QStringList& interfaces)
{
    if (interfaces.isEmpty() && d->outgoingInterfaces.empty())
        return;
    if (!interfaces.isEmpty() && d->outgoingInterfaces.empty())
        destroyMulticastOutputSockets();
    d->outgoingInterfaces = std::set<QString>(interfaces.begin(), interfaces.end());
    if (d->outputSocketsCreated)
        destroyMulticastOutputSockets();
}

// ---- loopback and ttl

void Worker::setMulticastLoopback(bool loopback)
{
    if (d->multicastLoopback == loopback)
        return;
    d->multicastLoopback = loopback;
    setMulticastLoopbackToSocket();
}

void Worker::setMulticastLoopbackToSocket() const
{
    auto* receiving = d->receivingSocket();
    if (!receiving || !d->inputEnabled)
        return;
    const int value = d->multicastLoopback ? 1 : 0;
    receiving->setSocketOption(QAbstractSocket::MulticastLoopbackOption, value);
    if (d->socket != receiving)
        d->socket->setSocketOption(QAbstractSocket::MulticastLoopbackOption, value);
    for (const auto& [name, socket] : d->outputSockets)
        socket->setSocketOption(QAbstractSocket::MulticastLoopbackOption, value);
}

void Worker::setMulticastTtl(std::uint8_t ttl)
{
    if (ttl == 0 || !d->socket || ttl == d->multicastTtl)
        return;
    d->multicastTtl = ttl;
    d->socket->setSocketOption(QAbstractSocket::MulticastTtlOption, ttl);
    for (const auto& [name, socket] : d->outputSockets)
        socket->setSocketOption(QAbstractSocket::MulticastTtlOption, ttl);
}

} // namespace netudp
