#include "net/tcp/ISocket.h"

#include "common/Assign.h"

namespace net::tcp {

using common::assignAndNotify;

ISocket::ISocket(QObject* parent)
    : QObject(parent)
{
}

bool ISocket::setRunning(const bool& value) { return assignAndNotify(this, _isRunning, value, &ISocket::isRunningChanged); }
bool ISocket::setConnected(const bool& value) { return assignAndNotify(this, _isConnected, value, &ISocket::isConnectedChanged); }
bool ISocket::setWatchdogPeriod(const qulonglong& value) { return assignAndNotify(this, _watchdogPeriod, value, &ISocket::watchdogPeriodChanged); }
bool ISocket::setLocalAddress(const QString& value) { return assignAndNotify(this, _localAddress, value, &ISocket::localAddressChanged); }
bool ISocket::setLocalPort(const quint16& value) { return assignAndNotify(this, _localPort, value, &ISocket::localPortChanged); }
bool ISocket::setPeerAddress(const QString& value) { return assignAndNotify(this, _peerAddress, value, &ISocket::peerAddressChanged); }
bool ISocket::setPeerPort(const quint16& value) { return assignAndNotify(this, _peerPort, value, &ISocket::peerPortChanged); }
bool ISocket::setSocketDescriptor(const quintptr& value) { return assignAndNotify(this, _socketDescriptor, value, &ISocket::socketDescriptorChanged); }
bool ISocket::setUseWorkerThread(const bool& value) { return assignAndNotify(this, _useWorkerThread, value, &ISocket::useWorkerThreadChanged); }
bool ISocket::setNoDelay(const bool& value) { return assignAndNotify(this, _noDelay, value, &ISocket::noDelayChanged); }
bool ISocket::setMaxBytesToWrite(const qulonglong& value) { return assignAndNotify(this, _maxBytesToWrite, value, &ISocket::maxBytesToWriteChanged); }
bool ISocket::setRxBytesPerSeconds(const qulonglong& value) { return assignAndNotify(this, _rxBytesPerSeconds, value, &ISocket::rxBytesPerSecondsChanged); }
bool ISocket::setTxBytesPerSeconds(const qulonglong& value) { return assignAndNotify(this, _txBytesPerSeconds, value, &ISocket::txBytesPerSecondsChanged); }
bool ISocket::setRxBytesTotal(const qulonglong& value) { return assignAndNotify(this, _rxBytesTotal, value, &ISocket::rxBytesTotalChanged); }
bool ISocket::setTxBytesTotal(const qulonglong& value) { return assignAndNotify(this, _txBytesTotal, value, &ISocket::txBytesTotalChanged); }

} // namespace net::tcp
