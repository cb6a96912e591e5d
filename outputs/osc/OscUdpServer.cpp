/*
 * Moves OSC messages between a UDP socket and Qt signals and keeps the traffic counters. Receive
 * settings and multicast loopback reach the socket through their change signals, which wireSocket
 * binds to the socket's own setters, while byte counts and rates come back through the socket's
 * signals. A received datagram passes through onReceive to the converter and leaves as a signal.
 * Sending takes a datagram from the socket, fills it in place, cuts it to the used size and hands
 * it over.
 */
#include "outputs/osc/OscUdpServer.h"

#include "outputs/osc/ModuleLogger.h"
#include "outputs/osc/OscMessageConverter.h"

#include "net/udp/Socket.h"

#include "common/Assign.h"

#include <QHostAddress>

#include <spdlog/fmt/fmt.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace tesmir {

namespace {

// A port is a whole number from 0 to 65535; anything else names no port.
bool toPort(const QVariant& value, quint16& port)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    // The text "9000" passes; 8000.5 fails the floor test, 65536 the upper bound, and a NaN
    // differs from itself. On failure `port` keeps its value, and the cast below sees only numbers
    // that fit.
    if (!ok || std::floor(number) != number || number < 0 || number > std::numeric_limits<quint16>::max())
        return false;
    port = quint16(number);
    return true;
}

} // namespace

OscUdpServer::OscUdpServer(QObject* parent)
    : QObject(parent)
    , _socket(new netudp::Socket(this))
{
    // The defaults are handed over directly, because the change signals wired below fire only when
    // a value changes.
    _socket->setInputEnabled(_rxEnabled);
    _socket->setUseWorkerThread(true);
    _socket->setSeparateRxTxSockets(true);
    _socket->setMulticastLoopback(_multicastLoopback);
    // Wired before start(), so that what the socket reports while starting already arrives here.
    wireSocket();
    _socket->start();
}

void OscUdpServer::wireSocket()
{
    // To be run once per socket: Qt keeps duplicate connections, so a second run would handle each
    // datagram twice.
    connect(this, &OscUdpServer::rxEnabledChanged, _socket, &netudp::Socket::setInputEnabled);
    connect(this, &OscUdpServer::rxAddressChanged, _socket, &netudp::Socket::setRxAddress);
    connect(this, &OscUdpServer::rxPortChanged, _socket, &netudp::Socket::setRxPort);
    connect(this, &OscUdpServer::multicastLoopbackChanged, _socket, &netudp::Socket::setMulticastLoopback);

    // Bytes and rates are measured by the socket; the packet counts are kept by this class.
    connect(_socket, &netudp::ISocket::rxBytesTotalChanged, this, &OscUdpServer::setRxBytesTotal);
    connect(_socket, &netudp::ISocket::txBytesTotalChanged, this, &OscUdpServer::setTxBytesTotal);
    connect(_socket, &netudp::ISocket::rxBytesPerSecondsChanged, this, &OscUdpServer::setRxBytesPerSeconds);
    connect(_socket, &netudp::ISocket::txBytesPerSecondsChanged, this, &OscUdpServer::setTxBytesPerSeconds);

    // While receiving is off, socket errors and successful binds are not reported as status.
    connect(_socket, &netudp::ISocket::socketError, this, [this](int, const QString& description) {
        if (_rxEnabled)
            emit statusChanged(true, description);
    });
    connect(_socket, &netudp::ISocket::isBoundedChanged, this, [this](bool bound) {
        if (bound && _rxEnabled)
            emit statusChanged(false, tr("Successfully bounded to port %1").arg(_rxPort));
    });
    // A direct connection runs the lambda inside the emit, on the emitting thread, without queuing
    // the datagram.
    connect(
        _socket, &netudp::ISocket::sharedDatagramReceived, this,
        [this](const netudp::SharedDatagram& datagram) {
            // Tested here too, so a datagram delivered after receiving was switched off is neither
            // decoded nor counted.
            if (_rxEnabled)
                onReceive(datagram->buffer(), datagram->length());
        },
        Qt::DirectConnection);
}

bool OscUdpServer::rxPortShared() const
{
    // An empty or unreadable address is not multicast, so the socket's answer then stands.
    return _socket->rxPortShared() && !QHostAddress(_rxAddress).isMulticast();
}

bool OscUdpServer::setRxBytesPerSeconds(const quint64& value)
{
    return common::assignAndNotify(this, _rxBytesPerSeconds, value, &OscUdpServer::rxBytesPerSecondsChanged);
}

bool OscUdpServer::setTxBytesPerSeconds(const quint64& value)
{
    return common::assignAndNotify(this, _txBytesPerSeconds, value, &OscUdpServer::txBytesPerSecondsChanged);
}

bool OscUdpServer::setRxBytesTotal(const quint64& value)
{
    return common::assignAndNotify(this, _rxBytesTotal, value, &OscUdpServer::rxBytesTotalChanged);
}

bool OscUdpServer::setTxBytesTotal(const quint64& value)
{
    return common::assignAndNotify(this, _txBytesTotal, value, &OscUdpServer::txBytesTotalChanged);
}

bool OscUdpServer::setPacketSentCount(const quint64& value)
{
    // Both send paths count through this setter, so each increase is also signalled.
    return common::assignAndNotify(this, _packetSentCount, value, &OscUdpServer::packetSentCountChanged);
}

bool OscUdpServer::setPacketReceivedCount(const quint64& value)
{
    return common::assignAndNotify(this, _packetReceivedCount, value, &OscUdpServer::packetReceivedCountChanged);
}

bool OscUdpServer::setRxEnabled(const bool& value)
{
    // The signal is what carries the value to the socket; writing the field directly would leave
    // the socket's input as it was.
    return common::assignAndNotify(this, _rxEnabled, value, &OscUdpServer::rxEnabledChanged);
}

bool OscUdpServer::setRxAddress(const QString& value)
{
    return common::assignAndNotify(this, _rxAddress, value, &OscUdpServer::rxAddressChanged);
}

bool OscUdpServer::setRxPort(const quint16& value)
{
    return common::assignAndNotify(this, _rxPort, value, &OscUdpServer::rxPortChanged);
}

bool OscUdpServer::setMulticastLoopback(const bool& value)
{
    return common::assignAndNotify(this, _multicastLoopback, value, &OscUdpServer::multicastLoopbackChanged);
}

bool OscUdpServer::setTxEnabled(const bool& value)
{
    // Not passed to the socket: sendPacket and send test the flag themselves.
    return common::assignAndNotify(this, _txEnabled, value, &OscUdpServer::txEnabledChanged);
}

bool OscUdpServer::setTxAddress(const QString& value)
{
    // Read when a datagram is made, so a change counts from the next send on.
    return common::assignAndNotify(this, _txAddress, value, &OscUdpServer::txAddressChanged);
}

bool OscUdpServer::setTxPort(const quint16& value)
{
    return common::assignAndNotify(this, _txPort, value, &OscUdpServer::txPortChanged);
}

void OscUdpServer::onReceive(const std::uint8_t* data, const std::size_t& size)
{
    QString error;
    const auto message = OscMessageConverter::handlePacket(data, size, error);
    // The error text decides, not an empty map; a datagram that fails to decode is not counted.
    if (!error.isEmpty()) {
        emit receiveError(error);
        return;
    }
    // Counted before the signal, so a receiver of `received` reads a count that includes this
    // message.
    setPacketReceivedCount(_packetReceivedCount + 1);
    emit received(message);
}

bool OscUdpServer::destination(const QVariantList& arguments, QString& address, quint16& port)
{
    // With only a message and an address, the port stays `_txPort`; a port can be named only after
    // an address.
    address = arguments.size() > 1 ? arguments.at(1).toString() : _txAddress;
    port = _txPort;
    // A port that is given but invalid refuses the send instead of falling back to `_txPort`.
    if (arguments.size() > 2 && !toPort(arguments.at(2), port)) {
        emit sendError(QStringLiteral("Invalid destination port %1").arg(arguments.at(2).toString()));
        return false;
    }
    return true;
}

// The datagrams come from the socket's ring, each with room for any message, so that a steady
// stream reuses them.
netudp::SharedDatagram OscUdpServer::makeDatagram(const QString& address, quint16 port)
{
    auto datagram = _socket->makeDatagram(DATAGRAM_SIZE);
    if (!datagram) {
        ModuleLogger::MODULE->error("[{}] Fail to make a datagram of size {}. This should never happen!", fmt::ptr(this), DATAGRAM_SIZE);
        return nullptr;
    }
    datagram->destinationAddress = address;
    datagram->destinationPort = port;
    return datagram;
}

bool OscUdpServer::sendPacket(const std::uint8_t* data, std::size_t size)
{
    // The bytes are taken as already encoded and are not inspected. The size limit keeps the copy
    // below inside the datagram, which was requested with DATAGRAM_SIZE.
    if (!_txEnabled || size == 0 || size > DATAGRAM_SIZE)
        return false;
    auto datagram = makeDatagram(_txAddress, _txPort);
    if (!datagram)
        return false;
    std::memcpy(datagram->buffer(), data, size);
    datagram->resize(size);
    _socket->sendDatagram(std::move(datagram));
    setPacketSentCount(_packetSentCount + 1);
    return true;
}

bool OscUdpServer::send(const QVariantList& arguments)
{
    if (!_txEnabled)
        return false;
    if (arguments.isEmpty()) {
        emit sendError(QStringLiteral("Can't send message with empty arguments. Please specify at least an address."));
        return false;
    }
    // Anything that is not a map becomes an empty one here, which makePacket refuses for want of
    // an address.
    const QVariantMap message = arguments.first().toMap();
    QString address;
    quint16 port = 0;
    if (!destination(arguments, address, port))
        return false;
    // Taken before encoding, so the message is written straight into the datagram without a copy;
    // on failure the shared pointer just lets go of it.
    auto datagram = makeDatagram(address, port);
    if (!datagram)
        return false;
    QString error;
    // The datagram's length serves as the capacity, so the cut to the encoded size has to come
    // afterwards.
    const std::size_t size = OscMessageConverter::makePacket(message, datagram->buffer(), datagram->length(), error);
    if (!error.isEmpty()) {
        emit sendError(error);
        return false;
    }
    if (size == 0) {
        emit sendError(QStringLiteral("Fail to make osc packet."));
        return false;
    }
    datagram->resize(size);
    _socket->sendDatagram(std::move(datagram));
    setPacketSentCount(_packetSentCount + 1);
    return true;
}

} // namespace tesmir
