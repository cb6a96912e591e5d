#include "net/tcp/ISocket.h"

namespace net::tcp {

namespace {

// Stores `value` into `field` and emits `changed` when they differ.
template <class T, class Signal>
bool assign(ISocket* socket, T& field, const T& value, Signal changed)
{
    if (field == value)
        return false;
    field = value;
    (socket->*changed)(field);
    return true;
}

} // namespace

ISocket::ISocket(QObject* parent)
    : QObject(parent)
{
}

bool ISocket::setRunning(const bool& value) { return assign(this, _isRunning, value, &ISocket::isRunningChanged); }
bool ISocket::setConnected(const bool& value) { return assign(this, _isConnected, value, &ISocket::isConnectedChanged); }
bool ISocket::setWatchdogPeriod(const qulonglong& value) { return assign(this, _watchdogPeriod, value, &ISocket::watchdogPeriodChanged); }
bool ISocket::setLocalAddress(const QString& value) { return assign(this, _localAddress, value, &ISocket::localAddressChanged); }
bool ISocket::setLocalPort(const quint16& value) { return assign(this, _localPort, value, &ISocket::localPortChanged); }
bool ISocket::setPeerAddress(const QString& value) { return assign(this, _peerAddress, value, &ISocket::peerAddressChanged); }
bool ISocket::setPeerPort(const quint16& value) { return assign(this, _peerPort, value, &ISocket::peerPortChanged); }
bool ISocket::setSocketDescriptor(const quintptr& value) { return assign(this, _socketDescriptor, value, &ISocket::socketDescriptorChanged); }
bool ISocket::setUseWorkerThread(const bool& value) { return assign(this, _useWorkerThread, value, &ISocket::useWorkerThreadChanged); }
bool ISocket::setNoDelay(const bool& value) { return assign(this, _noDelay, value, &ISocket::noDelayChanged); }
bool ISocket::setMaxBytesToWrite(const qulonglong& value) { return assign(this, _maxBytesToWrite, value, &ISocket::maxBytesToWriteChanged); }
bool ISocket::setRxBytesPerSeconds(const qulonglong& value) { return assign(this, _rxBytesPerSeconds, value, &ISocket::rxBytesPerSecondsChanged); }
bool ISocket::setTxBytesPerSeconds(const qulonglong& value) { return assign(this, _txBytesPerSeconds, value, &ISocket::txBytesPerSecondsChanged); }
bool ISocket::setRxBytesTotal(const qulonglong& value) { return assign(this, _rxBytesTotal, value, &ISocket::rxBytesTotalChanged); }
bool ISocket::setTxBytesTotal(const qulonglong& value) { return assign(this, _txBytesTotal, value, &ISocket::txBytesTotalChanged); }

} // namespace net::tcp
