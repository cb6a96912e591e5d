#include "net/udp/Socket.h"

#include "net/udp/Logger.h"

#include "common/qt/WorkerThread.h"

#include <QHostAddress>
#include <QJSEngine>
#include <QMetaMethod>

#include <algorithm>
#include <cstring>

namespace netudp {

namespace {

constexpr quint32 MAX_PORT = 65535;
constexpr quint32 MAX_TTL = 255;

QStringList toList(const std::set<QString>& set)
{
    return QStringList(set.begin(), set.end());
}

bool isSendableLength(const void* socket, qint64 length)
{
    if (length <= 0) {
        Logger::SOCKET->warn("[{}] Fail to send datagram because the length is <= 0", fmt::ptr(socket));
        return false;
    }
    if (length > qint64(Worker::MAX_SEND_LENGTH)) {
        Logger::SOCKET->warn("[{}] Fail to send datagram because the length {} is > {}", fmt::ptr(socket), length,
            Worker::MAX_SEND_LENGTH);
        return false;
    }
    return true;
}

} // namespace

Socket::Socket(QObject* parent)
    : ISocket(parent)
    , _inbox(new common::qt::TInbox<Datagram>([this](const SharedDatagram& datagram) { onDatagramReceived(datagram); }, this))
{
    qRegisterMetaType<SharedDatagram>("netudp::SharedDatagram");
}

Socket::~Socket()
{
    killWorker();
}

QStringList Socket::multicastGroups() const
{
    return toList(_multicastGroups);
}

QStringList Socket::multicastListeningInterfaces() const
{
    return toList(_multicastListeningInterfaces);
}

// ---- life cycle

bool Socket::start()
{
    if (isRunning()) {
        Logger::SOCKET->warn("[{}] Can't start socket that is already running. Please call 'stop' before.", fmt::ptr(this));
        return false;
    }
    setRunning(true);
    _worker = createWorker();
    _outbox = new common::qt::TInbox<Datagram>(
        [worker = _worker](const SharedDatagram& datagram) { worker->onSendDatagram(datagram); }, _worker);
    if (useWorkerThread()) {
        _workerThread = std::make_unique<common::qt::WorkerThread>(_worker,
            objectName().isEmpty() ? QStringLiteral("UdpSocket Thread") : objectName() + QStringLiteral(" Worker"), this);
    } else {
        _worker->setParent(this);
    }
    _worker->setObjectName(QStringLiteral("Udp Worker"));
    WorkerSettings settings;
    settings.watchdogTimeout = watchdogPeriod();
    settings.rxAddress = rxAddress();
    settings.rxPort = rxPort();
    settings.txPort = txPort();
    settings.separateRxTxSockets = separateRxTxSockets();
    settings.multicastGroups = _multicastGroups;
    settings.multicastListeningInterfaces = _multicastListeningInterfaces;
    const auto outgoing = multicastOutgoingInterfaces();
    settings.multicastOutgoingInterfaces = std::set<QString>(outgoing.begin(), outgoing.end());
    settings.inputEnabled = inputEnabled();
    settings.multicastLoopback = multicastLoopback();
    _worker->initialize(settings);
    wireWorker();
    if (_workerThread) {
        Logger::SOCKET->debug("[{}] Start worker thread {}", fmt::ptr(this), objectName().toStdString());
        _workerThread->start();
    }
    Logger::SOCKET->debug("[{}] Start worker thread {}", fmt::ptr(this), fmt::ptr(_worker));
    emit startWorker();
    return true;
}

void Socket::wireWorker()
{
    connect(this, &Socket::startWorker, _worker, &Worker::onStart);
    connect(this, &Socket::stopWorker, _worker, &Worker::onStop);
    connect(this, &Socket::restartWorker, _worker, &Worker::onRestart);
    connect(this, &Socket::joinMulticastGroupWorker, _worker, &Worker::joinMulticastGroup);
    connect(this, &Socket::leaveMulticastGroupWorker, _worker, &Worker::leaveMulticastGroup);
    connect(this, &Socket::joinMulticastInterfaceWorker, _worker, &Worker::joinMulticastInterface);
    connect(this, &Socket::leaveMulticastInterfaceWorker, _worker, &Worker::leaveMulticastInterface);
    connect(this, &ISocket::rxAddressChanged, _worker, &Worker::setAddress);
    connect(this, &ISocket::rxPortChanged, _worker, &Worker::setRxPort);
    connect(this, &ISocket::txPortChanged, _worker, &Worker::setTxPort);
    connect(this, &ISocket::separateRxTxSocketsChanged, _worker, &Worker::setSeparateRxTxSockets);
    connect(this, &ISocket::multicastLoopbackChanged, _worker, &Worker::setMulticastLoopback);
    connect(this, &ISocket::multicastOutgoingInterfacesChanged, _worker, &Worker::setMulticastOutgoingInterfaces);
    connect(this, &ISocket::inputEnabledChanged, _worker, &Worker::setInputEnabled);
    connect(this, &ISocket::watchdogPeriodChanged, _worker, &Worker::setWatchdogTimeout);
    // Received datagrams reach onDatagramReceived through the inbox, still by the event loop
    // but with one wake-up of the socket's thread per pass of the worker's read loop instead of
    // one per datagram.
    connect(
        _worker, &Worker::datagramReceived, _inbox,
        [inbox = _inbox, worker = _worker](const SharedDatagram& datagram) {
            if (worker->isReading())
                inbox->pushLater(datagram);
            else
                inbox->push(datagram);
        },
        Qt::DirectConnection);
    connect(_worker, &Worker::readPassEnded, _inbox, [inbox = _inbox] { inbox->wake(); }, Qt::DirectConnection);
    connect(_worker, &Worker::rxPortSharedChanged, this, &ISocket::setRxPortShared);
    connect(_worker, &Worker::isBoundedChanged, this, &ISocket::setBounded);
    connect(_worker, &Worker::socketError, this, &ISocket::socketError);
    connect(_worker, &Worker::rxBytesCounterChanged, this, &Socket::onWorkerRxPerSecondsChanged);
    connect(_worker, &Worker::txBytesCounterChanged, this, &Socket::onWorkerTxPerSecondsChanged);
    connect(_worker, &Worker::rxPacketsCounterChanged, this, &Socket::onWorkerPacketsRxPerSecondsChanged);
    connect(_worker, &Worker::txPacketsCounterChanged, this, &Socket::onWorkerPacketsTxPerSecondsChanged);
    connect(_worker, &Worker::rxInvalidPacketsCounterChanged, this, &Socket::onWorkerRxInvalidPacketsCounterChanged);
    connect(_worker, &Worker::multicastGroupJoined, this, &ISocket::multicastGroupJoined);
    connect(_worker, &Worker::multicastGroupLeaved, this, &ISocket::multicastGroupLeaved);
}

bool Socket::start(ushort port)
{
    setRxPort(port);
    return start();
}

bool Socket::start(const QString& address, ushort port)
{
    setRxAddress(address);
    return start(port);
}

bool Socket::stop()
{
    if (!isRunning())
        return false;
    setBounded(false);
    setRxPortShared(false);
    setRunning(false);
    setRxBytesPerSeconds(0);
    setTxBytesPerSeconds(0);
    setRxPacketsPerSeconds(0);
    setTxPacketsPerSeconds(0);
    _ring.clear();
    killWorker();
    return true;
}

bool Socket::restart()
{
    stop();
    return start();
}

void Socket::killWorker()
{
    if (!_worker)
        return;
    Logger::SOCKET->debug("[{}] Stop Worker {}", fmt::ptr(this), fmt::ptr(_worker));
    emit stopWorker();
    Logger::SOCKET->debug("[{}] Disconnect Worker {}", fmt::ptr(this), fmt::ptr(_worker));
    disconnect(_worker, nullptr, this, nullptr);
    disconnect(_worker, nullptr, _inbox, nullptr);
    disconnect(this, nullptr, _worker, nullptr);
    if (_workerThread) {
        stopWorkerThread();
    } else {
        Logger::SOCKET->debug("[{}] Delete worker later {}", fmt::ptr(this), fmt::ptr(_worker));
        _worker->deleteLater();
    }
    _worker = nullptr;
    _outbox = nullptr;
}

void Socket::stopWorkerThread()
{
    Logger::SOCKET->debug("[{}] Kill worker thread ...", fmt::ptr(this));
    if (!_workerThread->stop(_stopTimeout)) {
        // A stuck worker must not freeze the owner's (GUI) thread: its thread ends on its own.
        Logger::SOCKET->warn("[{}] Worker thread did not stop within {} ms, it will be deleted once it finishes",
            fmt::ptr(this), _stopTimeout.count());
    }
    _workerThread.reset();
    Logger::SOCKET->debug("[{}] ... Done", fmt::ptr(this));
}

bool Socket::setUseWorkerThread(const bool& value)
{
    if (!ISocket::setUseWorkerThread(value))
        return false;
    if (isRunning()) {
        Logger::SOCKET->debug("[{}] Use worker thread change to {}, restart server to reflect change on worker.", fmt::ptr(this),
            value);
        restart();
    } else {
        Logger::SOCKET->debug("[{}] Use worker thread change to {}", fmt::ptr(this), value);
    }
    return true;
}

// ---- multicast groups and interfaces

bool Socket::joinMulticastGroup(const QString& groupAddress)
{
    if (_multicastGroups.count(groupAddress) || !QHostAddress(groupAddress).isMulticast())
        return false;
    _multicastGroups.insert(groupAddress);
    emit multicastGroupsChanged(multicastGroups());
    emit joinMulticastGroupWorker(groupAddress);
    return true;
}

bool Socket::leaveMulticastGroup(const QString& groupAddress)
{
    if (!_multicastGroups.erase(groupAddress))
        return false;
    emit multicastGroupsChanged(multicastGroups());
    emit leaveMulticastGroupWorker(groupAddress);
    return true;
}

bool Socket::leaveAllMulticastGroups()
{
    bool allLeft = true;
    while (!_multicastGroups.empty()) {
        const QString first = *_multicastGroups.begin();
        allLeft = leaveMulticastGroup(first) && allLeft;
    }
    return allLeft;
}

bool Socket::isMulticastGroupPresent(const QString& groupAddress)
{
    return _multicastGroups.count(groupAddress) > 0;
}

bool Socket::setMulticastGroups(const QStringList& value)
{
    // Only the groups that differ are left and joined: leaving a group that stays would open a
    // gap in its reception every time QML assigns the list again.
    const std::set<QString> wanted(value.begin(), value.end());
    for (const auto& group : std::set<QString>(_multicastGroups)) {
        if (!wanted.count(group))
            leaveMulticastGroup(group);
    }
    for (const auto& group : value)
        joinMulticastGroup(group);
    return true;
}

bool Socket::joinMulticastInterface(const QString& name)
{
    if (!_multicastListeningInterfaces.insert(name).second)
        return false;
    emit multicastListeningInterfacesChanged(multicastListeningInterfaces());
    emit joinMulticastInterfaceWorker(name);
    return true;
}

bool Socket::leaveMulticastInterface(const QString& name)
{
    if (!_multicastListeningInterfaces.erase(name))
        return false;
    emit multicastListeningInterfacesChanged(multicastListeningInterfaces());
    emit leaveMulticastInterfaceWorker(name);
    return true;
}

bool Socket::leaveAllMulticastInterfaces()
{
    bool allLeft = true;
    while (!_multicastListeningInterfaces.empty()) {
        const QString first = *_multicastListeningInterfaces.begin();
        allLeft = leaveMulticastInterface(first) && allLeft;
    }
    return allLeft;
}

bool Socket::isMulticastInterfacePresent(const QString& name)
{
    return _multicastListeningInterfaces.count(name) > 0;
}

bool Socket::setMulticastListeningInterfaces(const QStringList& value)
{
    bool changed = false;
    for (const auto& name : value)
        changed = joinMulticastInterface(name) || changed;
    for (const auto& name : std::set<QString>(_multicastListeningInterfaces)) {
        if (!value.contains(name, Qt::CaseSensitive))
            changed = leaveMulticastInterface(name) || changed;
    }
    return changed;
}

// ---- counters

void Socket::onWorkerRxPerSecondsChanged(qulonglong rxBytes)
{
    setRxBytesPerSeconds(rxBytes);
    setRxBytesTotal(rxBytesTotal() + rxBytes);
}

void Socket::onWorkerTxPerSecondsChanged(qulonglong txBytes)
{
    setTxBytesPerSeconds(txBytes);
    setTxBytesTotal(txBytesTotal() + txBytes);
}

void Socket::onWorkerPacketsRxPerSecondsChanged(qulonglong rxPackets)
{
    setRxPacketsPerSeconds(rxPackets);
    setRxPacketsTotal(rxPacketsTotal() + rxPackets);
}

void Socket::onWorkerPacketsTxPerSecondsChanged(qulonglong txPackets)
{
    setTxPacketsPerSeconds(txPackets);
    setTxPacketsTotal(txPacketsTotal() + txPackets);
}

void Socket::onWorkerRxInvalidPacketsCounterChanged(qulonglong rxPackets)
{
    setRxInvalidPacketTotal(rxInvalidPacketTotal() + rxPackets);
}

void Socket::clearRxCounter()
{
    setRxPacketsPerSeconds(0);
    setRxPacketsTotal(0);
    setRxBytesPerSeconds(0);
    setRxBytesTotal(0);
}

void Socket::clearTxCounter()
{
    setTxPacketsPerSeconds(0);
    setTxPacketsTotal(0);
    setTxBytesPerSeconds(0);
    setTxBytesTotal(0);
}

void Socket::clearRxInvalidCounter()
{
    setRxInvalidPacketTotal(0);
}

void Socket::clearCounters()
{
    clearRxCounter();
    clearTxCounter();
}

// ---- sending

bool Socket::isSendDatagramAllowed() const
{
    if (isRunning() || isBounded())
        return true;
    Logger::SOCKET->warn("[{}] Fail to send datagram because the Udp socket isn't running", fmt::ptr(this));
    return false;
}

SharedDatagram Socket::makeDatagram(std::size_t length)
{
    return _ring.make(length);
}

bool Socket::sendDatagram(const std::uint8_t* buffer, qint64 length, const QString& address, quint16 port, quint8 ttl)
{
    if (!isSendDatagramAllowed())
        return false;
    if (!buffer) {
        Logger::SOCKET->warn("[{}] Fail to send null datagram", fmt::ptr(this));
        return false;
    }
    if (!isSendableLength(this, length))
        return false;
    auto datagram = makeDatagram(static_cast<std::size_t>(length));
    std::memcpy(datagram->buffer(), buffer, static_cast<std::size_t>(length));
    datagram->destinationAddress = address;
    datagram->destinationPort = port;
    datagram->ttl = ttl;
    handToWorker(std::move(datagram));
    return true;
}

void Socket::handToWorker(SharedDatagram datagram)
{
    if (!_outbox)
        return;
    // Only for those watching the traffic: no connection reaches the worker.
    if (isSignalConnected(QMetaMethod::fromSignal(&Socket::sendDatagramToWorker)))
        emit sendDatagramToWorker(datagram);
    _outbox->push(std::move(datagram));
}

bool Socket::sendDatagram(const char* buffer, qint64 length, const QString& address, quint16 port, quint8 ttl)
{
    return sendDatagram(reinterpret_cast<const std::uint8_t*>(buffer), length, address, port, ttl);
}

bool Socket::sendDatagram(SharedDatagram datagram, const QString& address, quint16 port, quint8 ttl)
{
    if (!datagram) {
        Logger::SOCKET->warn("[{}] Fail to send null datagram", fmt::ptr(this));
        return false;
    }
    datagram->destinationAddress = address;
    datagram->destinationPort = port;
    datagram->ttl = ttl;
    return sendDatagram(std::move(datagram));
}

bool Socket::sendDatagram(SharedDatagram datagram)
{
    if (!isSendDatagramAllowed())
        return false;
    if (!datagram || !datagram->buffer()) {
        Logger::SOCKET->warn("[{}] Fail to send null datagram", fmt::ptr(this));
        return false;
    }
    if (!isSendableLength(this, static_cast<qint64>(datagram->length())))
        return false;
    handToWorker(std::move(datagram));
    return true;
}

bool Socket::sendDatagram(QJSValue datagram)
{
    const auto address = datagram.property(QStringLiteral("address"));
    if (!address.isString()) {
        Logger::SOCKET->warn("[{}] Can't send datagram because no 'address' specified", fmt::ptr(this));
        return false;
    }
    const auto port = datagram.property(QStringLiteral("port"));
    if (!port.isNumber()) {
        Logger::SOCKET->warn("[{}] Can't send datagram because no 'port' specified", fmt::ptr(this));
        return false;
    }
    const auto portValue = port.toUInt();
    if (portValue > MAX_PORT) {
        Logger::SOCKET->warn(
            "[{}] Can't send datagram because 'port' is out of bound {} > {}", fmt::ptr(this), portValue, MAX_PORT);
        return false;
    }
    quint8 ttl = 0;
    if (const auto ttlValue = datagram.property(QStringLiteral("ttl")); ttlValue.isNumber()) {
        if (ttlValue.toUInt() <= MAX_TTL)
            ttl = static_cast<quint8>(ttlValue.toUInt());
        else
            Logger::SOCKET->warn("[{}] 'ttl' will be default to os because the value is out of bound {} > {}", fmt::ptr(this),
                ttlValue.toUInt(), MAX_TTL);
    }
    auto filled = datagramFromScript(datagram.property(QStringLiteral("data")));
    if (!filled)
        return false;
    filled->destinationAddress = address.toString();
    filled->destinationPort = static_cast<std::uint16_t>(portValue);
    filled->ttl = ttl;
    return sendDatagram(std::move(filled));
}

SharedDatagram Socket::datagramFromScript(const QJSValue& data)
{
    if (data.isUndefined()) {
        Logger::SOCKET->warn("[{}] Can't send datagram because no 'data' specified", fmt::ptr(this));
        return nullptr;
    }
    if (data.isString()) {
        const QByteArray bytes = data.toString().toLatin1();
        if (bytes.size() > int(Worker::MAX_SEND_LENGTH)) {
            isSendableLength(this, bytes.size());
            return nullptr;
        }
        auto datagram = makeDatagram(static_cast<std::size_t>(bytes.size()));
        if (!bytes.isEmpty())
            std::memcpy(datagram->buffer(), bytes.constData(), static_cast<std::size_t>(bytes.size()));
        return datagram;
    }
    if (data.isArray()) {
        // The length comes from the script: bound it before anything is allocated.
        const qint64 length = data.property(QStringLiteral("length")).toInt();
        if (length < 0 || length > qint64(Worker::MAX_SEND_LENGTH)) {
            isSendableLength(this, length);
            return nullptr;
        }
        auto datagram = makeDatagram(static_cast<std::size_t>(length));
        for (quint32 i = 0; i < quint32(length); ++i)
            datagram->buffer()[i] = static_cast<std::uint8_t>(data.property(i).toUInt() & 0xFF);
        return datagram;
    }
    Logger::SOCKET->warn("[{}] Can't send datagram because no 'data' is unknown type", fmt::ptr(this));
    return nullptr;
}

// ---- receiving

void Socket::onDatagramReceived(const SharedDatagram& datagram)
{
    if (!datagram)
        return;
    emit sharedDatagramReceived(datagram);
    static const QMetaMethod scriptSignal = QMetaMethod::fromSignal(&ISocket::datagramReceived);
    if (!isSignalConnected(scriptSignal))
        return;
    const auto value = toScriptValue(*datagram);
    if (!value.isUndefined())
        emit datagramReceived(value);
}

QJSValue Socket::toScriptValue(const Datagram& datagram) const
{
    auto* engine = qjsEngine(this);
    if (!engine) {
        Logger::SOCKET->warn("[{}] Can't build a script datagram for a socket outside any script engine", fmt::ptr(this));
        return QJSValue();
    }
    auto value = engine->newObject();
    value.setProperty(QStringLiteral("data"),
        QString::fromLatin1(reinterpret_cast<const char*>(datagram.buffer()), int(datagram.length())));
    value.setProperty(QStringLiteral("destinationAddress"), datagram.destinationAddress);
    value.setProperty(QStringLiteral("destinationPort"), datagram.destinationPort);
    value.setProperty(QStringLiteral("senderAddress"), datagram.senderAddress);
    value.setProperty(QStringLiteral("senderPort"), datagram.senderPort);
    value.setProperty(QStringLiteral("ttl"), datagram.ttl);
    return value;
}

Worker* Socket::createWorker()
{
    return new Worker();
}

} // namespace netudp
