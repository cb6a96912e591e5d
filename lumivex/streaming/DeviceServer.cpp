/*
 * Runs the two network halves of a device: a streaming server that clients connect to, and a timer
 * that sends announcements through the notify socket. Configuration set through the base class
 * reaches both sockets by signal connections made in the constructor. In the other direction, the
 * streaming server's listening state and client events come back through a separate set of
 * connections, which stop cuts and start restores. Each timer tick builds a new announcement from
 * the current device, address and client counts, so nothing has to be refreshed when these change.
 */
#include "lumivex/streaming/DeviceServer.h"

#include "lumivex/Device.h"
#include "lumivex/FbsEnums.h"
#include "lumivex/Logger.h"
#include "lumivex/NotifyDatagram.h"
#include "lumivex/NotifySocket.h"
#include "lumivex/Timestamp.h"
#include "lumivex/Version.h"
#include "lumivex/streaming/StreamingServer.h"

#include "net/stringify/Ipv4.h"
#include "net/stringify/Ipv6.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstring>

namespace lumivex {

namespace {

// Reads the mask through its text form. A mask that does not parse gives 0, and a protocol other
// than IPv4 and IPv6 leaves the caller's `previous` value in place.
std::uint8_t prefixLength(const QHostAddress& netmask, QAbstractSocket::NetworkLayerProtocol protocol, quint8 previous)
{
    const auto text = netmask.toString().toStdString();
    if (protocol == QAbstractSocket::IPv4Protocol) {
        std::uint32_t bits = 0;
        return stringify::net::ipv4::get(text, bits) ? stringify::net::ipv4::toMask(bits) : 0;
    }
    if (protocol == QAbstractSocket::IPv6Protocol) {
        std::array<std::uint8_t, 16> bits {};
        return stringify::net::ipv6::get(text, bits.data()) ? stringify::net::ipv6::toMask(bits.data()) : 0;
    }
    return previous;
}

} // namespace

DeviceServer::DeviceServer(QObject* parent)
    : IDeviceServer(parent)
    , _notifySocket(new NotifySocket(this))
    , _streamingServer(new StreamingServer(this))
{
    _notifySocket->setObjectName(QStringLiteral("notifySocket"));
    _streamingServer->setObjectName(QStringLiteral("streamingServer"));
    connect(_notifySocket, &NotifySocket::isBoundedChanged, this, &DeviceServer::setNotifyBounded);
    connectStreamingServer();
    connect(this, &IDeviceServer::maxClientCountChanged, _streamingServer,
        [this](quint8 count) { _streamingServer->setMaxClientCount(count); });
    // The connection above only reports changes, so the value held at construction has to be
    // handed over once. The worker thread option and the port below are passed on for the same
    // reason.
    _streamingServer->setMaxClientCount(maxClientCount());
    connect(this, &IDeviceServer::deviceChanged, this, &DeviceServer::onDeviceChanged);
    connect(this, &IDeviceServer::addressChanged, this, [this](const QString& address) {
        // Besides the mask this updates the outgoing interfaces, whose own change signal carries
        // them to the notify socket.
        evaluateIfaceAndMaskFromAddress();
        _streamingServer->setAddress(address);
    });
    connect(this, &IDeviceServer::portChanged, _streamingServer, [this](quint16 port) { _streamingServer->setPort(port); });
    connect(this, &IDeviceServer::multicastOutgoingInterfacesChanged, _notifySocket,
        [this](const QStringList& interfaces) { _notifySocket->setMulticastOutgoingInterfaces(interfaces); });
    connect(this, &IDeviceServer::useStreamingSocketWorkerThreadChanged, _streamingServer,
        [this](bool value) { _streamingServer->setUseStreamingSocketWorkerThread(value); });
    _streamingServer->setUseStreamingSocketWorkerThread(useStreamingSocketWorkerThread());
    _streamingServer->setPort(port());
}

// The timer is created without a parent, so Qt's object tree does not free it; this call does.
DeviceServer::~DeviceServer() { stopNotifyTimer(); }

void DeviceServer::connectStreamingServer()
{
    // The constructor has already connected, so a first start returns here. Only after stop has
    // emptied the list are the connections made again, which keeps each signal from being handled
    // twice.
    if (!_streamingConnections.empty())
        return;
    auto* server = _streamingServer;
    _streamingConnections = {
        connect(server, &StreamingServer::isListeningChanged, this, &DeviceServer::setStreamingListening),
        connect(server, &StreamingServer::countChanged, this, [this] { setClientCount(quint8(_streamingServer->count())); }),
        connect(server, &StreamingServer::newClient, this, &DeviceServer::clientConnected),
        connect(server, &StreamingServer::clientLost, this, &DeviceServer::clientDisconnected),
    };
    // Changes that happened while the connections were cut were not seen, so the present state is
    // read once.
    setStreamingListening(server->isListening());
    setClientCount(quint8(server->count()));
}

void DeviceServer::onDeviceChanged()
{
    // Passed on even when stopped, so that a later start finds the device. The restart and the
    // timer below concern a running server only.
    _streamingServer->setDevice(device());
    if (!isRunning())
        return;
    _streamingServer->restart();
    // A running server that loses its device keeps running but stops announcing, until another
    // device is set.
    if (device())
        startNotifyTimer();
    else
        stopNotifyTimer();
}

bool DeviceServer::start()
{
    if (isRunning())
        return false;
    setRunning(true);
    // This side only sends announcements. Multicast loopback lets a listener on this same host
    // receive them too.
    _notifySocket->setInputEnabled(false);
    _notifySocket->setMulticastLoopback(true);
    _notifySocket->setMulticastOutgoingInterfaces(multicastOutgoingInterfaces());
    if (!_notifySocket->start()) {
        Logger::DEVICE_SERVER->error("[{}] Fail to start notify server", fmt::ptr(this));
        return false;
    }
    _streamingServer->setAddress(address());
    _streamingServer->setPort(port());
    _streamingServer->setUseWorkerThread(true);
    connectStreamingServer();
    if (!_streamingServer->start()) {
        Logger::DEVICE_SERVER->error("[{}] Fail to start streaming server", fmt::ptr(this));
        return false;
    }
    // Starting without a device still succeeds; onDeviceChanged starts the timer once there is
    // one.
    if (device())
        startNotifyTimer();
    return true;
}

bool DeviceServer::start(quint16 port)
{
    // Stored before start looks at isRunning, so the new port is kept even when start then returns
    // false.
    setPort(port);
    return start();
}

bool DeviceServer::start(const QString& address, quint16 port)
{
    setAddress(address);
    return start(port);
}

bool DeviceServer::stop()
{
    setRunning(false);
    _notifySocket->stop();
    stopNotifyTimer();
    // Cut before the streaming server stops, so signals from its shutdown do not arrive here.
    // connectStreamingServer reads the state afresh at the next start.
    for (const auto& connection : _streamingConnections)
        disconnect(connection);
    _streamingConnections.clear();
    _streamingServer->stop();
    // Stopping the server also stops the device it serves, not just the network side.
    if (device() && device()->isRunning())
        device()->stop();
    return true;
}

void DeviceServer::startNotifyTimer()
{
    // Created at the first call only; a later call finds it and merely restarts its period. The
    // first announcement therefore goes out one period after this call, not at once.
    if (!_notifyTimer) {
        _notifyTimer = new QTimer;
        // Very coarse timers keep whole-second accuracy, which suits a period of 1000 ms.
        _notifyTimer->setTimerType(Qt::VeryCoarseTimer);
        _notifyTimer->setInterval(NOTIFY_PERIOD_MS);
        connect(_notifyTimer, &QTimer::timeout, this, &DeviceServer::sendNotify);
    }
    _notifyTimer->start();
}

void DeviceServer::stopNotifyTimer()
{
    // Deleting null does nothing, so this may be called when no timer exists. The pointer is
    // cleared because startNotifyTimer and notifyTimer() both judge by it.
    delete _notifyTimer;
    _notifyTimer = nullptr;
}

void DeviceServer::sendNotify()
{
    // The tick is skipped, not the timer stopped, so announcing resumes by itself once both are
    // up.
    if (!_notifySocket->isBounded() || !_streamingServer->isListening())
        return;
    const auto bytes = createNotify();
    auto datagram = _notifySocket->makeDatagram(bytes.size());
    // Without a datagram this announcement is dropped; the next tick tries again.
    if (!datagram)
        return;
    std::memcpy(datagram->buffer(), bytes.data(), bytes.size());
    _notifySocket->sendDatagram(std::move(datagram), notifyAddress(), notifyPort());
}

std::vector<std::uint8_t> DeviceServer::createNotify() const
{
    // 1024 is only the starting capacity; the builder grows when names or drivers need more.
    flatbuffers::FlatBufferBuilder builder(1024);
    return NotifyDatagram::build(builder, flatbuffersWrite(builder));
}

// Needs a device: flatbuffersWrite calls it only when there is one. Strings and vectors are
// finished before the table builder is opened, because FlatBuffers does not allow building them
// inside an open table.
flatbuffers::Offset<fbs::NotifyDeviceInfo> DeviceServer::flatbuffersWriteInfo(flatbuffers::FlatBufferBuilder& builder) const
{
    const Device* served = device();
    std::vector<std::uint8_t> drivers;
    for (const auto& row : served->cameras()->rows())
        drivers.push_back(cameraDriverToFbs(row.item->driver()));
    // unique removes only neighbouring repeats, so the list is sorted first: 3, 1, 3 becomes 1, 3,
    // 3 and then 1, 3.
    std::sort(drivers.begin(), drivers.end());
    drivers.erase(std::unique(drivers.begin(), drivers.end()), drivers.end());
    const auto name = builder.CreateString(served->name().toStdString());
    const auto serial = builder.CreateString(served->serial().toStdString());
    const auto userName = builder.CreateString(served->userName().toStdString());
    const auto requiredDrivers = builder.CreateVector(drivers);
    fbs::NotifyDeviceInfoBuilder info(builder);
    info.add_name(name);
    info.add_serial(serial);
    info.add_model(fbs::DeviceModel(deviceModelToFbs(served->deviceModel())));
    info.add_cameraCount(std::uint16_t(served->cameras()->rows().size()));
    // The vector was built from plain bytes, so its offset is retyped to the enum's vector. That
    // holds only while the enum is stored in one byte.
    info.add_requiredDrivers(flatbuffers::Offset<flatbuffers::Vector<fbs::CameraDriver>>(requiredDrivers.o));
    info.add_userName(userName);
    return info.Finish();
}

flatbuffers::Offset<fbs::NotifyDevice> DeviceServer::flatbuffersWrite(flatbuffers::FlatBufferBuilder& builder) const
{
    const auto version = builder.CreateString(Version::version()->readable().toStdString());
    // Without a device the offset is null, and FlatBuffers then leaves the field out of the table.
    const auto info = device() ? flatbuffersWriteInfo(builder) : flatbuffers::Offset<fbs::NotifyDeviceInfo>();
    const auto ip = builder.CreateString(address().toStdString());
    const auto network = fbs::CreateNotifyDeviceNetwork(builder, ip, mask(), port());
    // A FlatBuffers struct, stored inside the table itself. It needs no offset made beforehand,
    // only to be alive when add_clients copies it.
    const fbs::NotifyDeviceClients clients(quint8(_streamingServer->count()), quint8(_streamingServer->maxClientCount()),
        _streamingServer->hasExclusiveClient());
    fbs::NotifyDeviceBuilder table(builder);
    table.add_version(version);
    table.add_timestamp(std::uint64_t(Timestamp::now()));
    table.add_network(network);
    table.add_clients(&clients);
    table.add_info(info);
    return table.Finish();
}

// Looks for the multicast-capable interface that holds exactly the configured address, and takes
// its name and netmask. The first match ends the search.
void DeviceServer::evaluateIfaceAndMaskFromAddress()
{
    const QHostAddress host(address());
    if (!host.isNull()) {
        for (const auto& iface : QNetworkInterface::allInterfaces()) {
            if (!iface.flags().testFlag(QNetworkInterface::CanMulticast))
                continue;
            for (const auto& entry : iface.addressEntries()) {
                if (entry.ip() != host)
                    continue;
                setMulticastOutgoingInterfaces({iface.name()});
                setMask(prefixLength(entry.netmask(), host.protocol(), mask()));
                return;
            }
        }
    }
    setMulticastOutgoingInterfaces({});
    setMask(0);
}

const FrameProcessorSettingsEntry* DeviceServer::getProcessorSettings(std::uint32_t uid) const
{
    return _streamingServer->getProcessorSettings(uid);
}

void DeviceServer::addProcessorSettings(const FrameProcessorSettingsEntry& entry)
{
    _streamingServer->addProcessorSettings(entry);
}

void DeviceServer::removeProcessorSettings(std::uint32_t uid) { _streamingServer->removeProcessorSettings(uid); }

void DeviceServer::clearProcessorSettings() { _streamingServer->clearProcessorSettings(); }

bool DeviceServer::isUniqueTransactionCounterAvailableInServer() const
{
    return _streamingServer->isUniqueTransactionCounterAvailableInServer();
}

bool DeviceServer::setIsUniqueTransactionCounterAvailableInServer(bool value)
{
    return _streamingServer->setIsUniqueTransactionCounterAvailableInServer(value);
}

bool DeviceServer::jsonReadFrameProcessorSettings(const QString& json)
{
    return _streamingServer->jsonReadFrameProcessorSettings(json);
}

QString DeviceServer::jsonWriteFrameProcessorSettings() const
{
    return _streamingServer->jsonWriteFrameProcessorSettings();
}

} // namespace lumivex
