/*
 * Listens for device announcements on a multicast group and keeps the device list in step with
 * them. Each datagram is verified, reduced to an address, port and serial, and then either
 * refreshes the matching row or appends a new one. A periodic timer marks rows that have been
 * silent too long; it does not remove them. Address and port changes reach the socket through the
 * overridden setters, while interface changes reach it through a signal.
 */
#include "lumivex/NotifyDeviceClient.h"

#include "lumivex/Logger.h"
#include "lumivex/NotifyDatagram.h"
#include "lumivex/NotifyDevice.h"
#include "lumivex/NotifyDeviceList.h"
#include "lumivex/NotifySocket.h"
#include "lumivex/Timestamp.h"

#include "common/qt/FbsText.h"

#include <QHostAddress>
#include <QTimer>

#include <spdlog/fmt/fmt.h>

namespace lumivex {

namespace {

// An IPv4 group is only joined by a socket bound to the IPv4 wildcard, not the dual-stack one.
QString receiveAddressFor(const QString& group)
{
    // An IPv6 group, or text that is not an address, gives a null string.
    return QHostAddress(group).protocol() == QAbstractSocket::IPv4Protocol ? QStringLiteral("0.0.0.0") : QString();
}

} // namespace

NotifyDeviceClient::NotifyDeviceClient(QObject* parent)
    : INotifyDeviceClient(parent)
    , _socket(new NotifySocket(this))
    , _refusals(Logger::DEVICE_CLIENT, fmt::format("[{}] Refused announcements", fmt::ptr(this)))
{
    // The bounded flag mirrors the socket's own state, so it follows the socket rather than
    // start() or stop().
    connect(_socket, &NotifySocket::isBoundedChanged, this, &NotifyDeviceClient::setBounded);
    connect(_socket, &NotifySocket::sharedDatagramReceived, this, &NotifyDeviceClient::onDatagramReceived);
    connect(this, &NotifyDeviceClient::multicastListeningInterfacesChanged, _socket,
        &NotifySocket::setMulticastListeningInterfaces);
    _socket->setInputEnabled(true);
    _socket->setMulticastLoopback(true);
    // The connection above only carries later changes, so the current values are handed over once
    // here.
    _socket->setMulticastListeningInterfaces(multicastListeningInterfaces());
    _socket->setRxAddress(receiveAddressFor(address()));
    _socket->joinMulticastGroup(address());
    _socket->setRxPort(port());
}

bool NotifyDeviceClient::setAddress(const QString& value)
{
    if (!INotifyDeviceClient::setAddress(value))
        return false;
    // The old groups are left first, so announcements for the previous address stop being
    // received.
    _socket->leaveAllMulticastGroups();
    _socket->setRxAddress(receiveAddressFor(value));
    _socket->joinMulticastGroup(value);
    return true;
}

bool NotifyDeviceClient::setPort(quint16 value)
{
    if (!INotifyDeviceClient::setPort(value))
        return false;
    _socket->setRxPort(value);
    return true;
}

bool NotifyDeviceClient::start()
{
    if (isRunning())
        return false;
    setRunning(true);
    if (!_socket->start()) {
        Logger::DEVICE_CLIENT->error("[{}] Fail to start notify server", fmt::ptr(this));
        return false;
    }
    if (!_timeoutTimer) {
        _timeoutTimer = new QTimer(this);
        _timeoutTimer->setObjectName(QStringLiteral("timeoutTimer"));
        // Accuracy of about a second is enough here, so a device may be marked slightly late.
        _timeoutTimer->setTimerType(Qt::VeryCoarseTimer);
        _timeoutTimer->setInterval(TIMEOUT_CHECK_PERIOD_MS);
        connect(_timeoutTimer, &QTimer::timeout, this, &NotifyDeviceClient::checkTimeouts);
        _timeoutTimer->start();
    }
    return true;
}

bool NotifyDeviceClient::start(quint16 port)
{
    // Applied even when the client already runs; start() then returns false although the port has
    // changed.
    setPort(port);
    return start();
}

bool NotifyDeviceClient::start(const QString& address, quint16 port)
{
    setAddress(address);
    return start(port);
}

bool NotifyDeviceClient::stop()
{
    setRunning(false);
    _socket->stop();
    if (_timeoutTimer) {
        _timeoutTimer->stop();
        // Cuts the link at once, since the timer object lives on until the event loop deletes it.
        // Deferred deletion also allows stop() to be called from a slot that the timer itself set
        // off.
        disconnect(_timeoutTimer, nullptr, this, nullptr);
        _timeoutTimer->deleteLater();
        // Lets the next start() create a fresh timer.
        _timeoutTimer = nullptr;
    }
    return true;
}

void NotifyDeviceClient::onDatagramReceived(const netudp::SharedDatagram& datagram)
{
    auto* list = devices();
    // Makes sure the subtraction below cannot wrap: a 4-byte datagram is dropped, and a 16-byte
    // one leaves a 12-byte payload.
    if (!list || !datagram || datagram->length() <= NotifyDatagram::TRAILER_SIZE)
        return;
    // The table may point into the datagram or into _scratch, so it must not be kept after this
    // call.
    const auto* table = NotifyDatagram::verifiedPayload(
        datagram->buffer(), datagram->length() - NotifyDatagram::TRAILER_SIZE, _scratch);
    if (!table) {
        _refusals.warn("[{}] Receive notify packet, but fail to verify.", fmt::ptr(this));
        return;
    }
    const auto* network = table->network();
    if (!network || !network->ip()) {
        _refusals.warn("[{}] Receive notify packet with no network information", fmt::ptr(this));
        return;
    }
    // An empty address or a port of 0 in the announcement means the sender's own is used instead.
    QString address = common::qt::textOf(*network->ip());
    if (address.isEmpty())
        address = datagram->senderAddress;
    const quint16 port = network->port() != 0 ? network->port() : datagram->senderPort;
    const auto* info = table->info();
    const QString serial = info && info->serial() ? common::qt::textOf(*info->serial()) : QString();
    // Without all three parts the row could not be found again, and each repeat would add another.
    if (serial.isEmpty() || address.isEmpty() || port == 0)
        return;

    if (auto* device = find(address, port, serial)) {
        refresh(*device, *table, address, port);
        return;
    }
    // Tested before appending, so the list can end up one longer than the limit. Known devices are
    // still refreshed when it is full.
    if (list->count() > MAX_RECORDS_BEFORE_APPEND)
        return;
    // The lambda captures locals by reference, so it is only valid during this call.
    list->append([&](NotifyDevice* device) { refresh(*device, *table, address, port); });
}

// Needs a list to be set, which the caller checks. The same serial on another port counts as a
// different device.
NotifyDevice* NotifyDeviceClient::find(const QString& address, quint16 port, const QString& serial) const
{
    for (const auto& row : devices()->rows()) {
        if (row.item->address() == address && row.item->port() == port && row.item->serial() == serial)
            return row.item;
    }
    return nullptr;
}

void NotifyDeviceClient::refresh(NotifyDevice& device, const fbs::NotifyDevice& table, const QString& address, quint16 port)
{
    device.flatbuffersRead(netrep::serialization::untypedTable(&table), NotifyDevice::KEEP_TIMEOUT);
    // Must follow the read, which stores the announced values as they are. If a port of 0 stayed
    // in place of the sender's port, find() would miss this row next time.
    device.setAddress(address);
    device.setPort(port);
    device.setLastRxTimestamp(std::uint64_t(Timestamp::now()));
    device.setTimeout(false);
}

void NotifyDeviceClient::checkTimeouts()
{
    auto* list = devices();
    if (!list)
        return;
    const auto now = std::uint64_t(Timestamp::now());
    for (const auto& row : list->rows()) {
        // Silence of exactly TIMEOUT_MS still counts as alive. Only refresh() clears the mark
        // again.
        if (now - row.item->lastRxTimestamp() > TIMEOUT_MS)
            row.item->setTimeout(true);
    }
}

} // namespace lumivex
