#include "net/udp/ISocket.h"

#include "common/Assign.h"

namespace netudp {

using common::assignAndNotify;

ISocket::ISocket(QObject* parent)
    : QObject(parent)
{
}

bool ISocket::setRunning(const bool& value) { return assignAndNotify(this, _isRunning, value, &ISocket::isRunningChanged); }
bool ISocket::setBounded(const bool& value) { return assignAndNotify(this, _isBounded, value, &ISocket::isBoundedChanged); }
bool ISocket::setWatchdogPeriod(const qulonglong& value) { return assignAndNotify(this, _watchdogPeriod, value, &ISocket::watchdogPeriodChanged); }
bool ISocket::setRxAddress(const QString& value) { return assignAndNotify(this, _rxAddress, value, &ISocket::rxAddressChanged); }
bool ISocket::setRxPort(const ushort& value) { return assignAndNotify(this, _rxPort, value, &ISocket::rxPortChanged); }
bool ISocket::setTxPort(const ushort& value) { return assignAndNotify(this, _txPort, value, &ISocket::txPortChanged); }
bool ISocket::setSeparateRxTxSockets(const bool& value) { return assignAndNotify(this, _separateRxTxSockets, value, &ISocket::separateRxTxSocketsChanged); }
bool ISocket::setInputEnabled(const bool& value) { return assignAndNotify(this, _inputEnabled, value, &ISocket::inputEnabledChanged); }
bool ISocket::setUseWorkerThread(const bool& value) { return assignAndNotify(this, _useWorkerThread, value, &ISocket::useWorkerThreadChanged); }
bool ISocket::setMulticastOutgoingInterfaces(const QStringList& value) { return assignAndNotify(this, _multicastOutgoingInterfaces, value, &ISocket::multicastOutgoingInterfacesChanged); }
bool ISocket::setMulticastLoopback(const bool& value) { return assignAndNotify(this, _multicastLoopback, value, &ISocket::multicastLoopbackChanged); }
bool ISocket::setRxBytesPerSeconds(const qulonglong& value) { return assignAndNotify(this, _rxBytesPerSeconds, value, &ISocket::rxBytesPerSecondsChanged); }
bool ISocket::setTxBytesPerSeconds(const qulonglong& value) { return assignAndNotify(this, _txBytesPerSeconds, value, &ISocket::txBytesPerSecondsChanged); }
bool ISocket::setRxBytesTotal(const qulonglong& value) { return assignAndNotify(this, _rxBytesTotal, value, &ISocket::rxBytesTotalChanged); }
bool ISocket::setTxBytesTotal(const qulonglong& value) { return assignAndNotify(this, _txBytesTotal, value, &ISocket::txBytesTotalChanged); }
bool ISocket::setRxPacketsPerSeconds(const qulonglong& value) { return assignAndNotify(this, _rxPacketsPerSeconds, value, &ISocket::rxPacketsPerSecondsChanged); }
bool ISocket::setTxPacketsPerSeconds(const qulonglong& value) { return assignAndNotify(this, _txPacketsPerSeconds, value, &ISocket::txPacketsPerSecondsChanged); }
bool ISocket::setRxPacketsTotal(const qulonglong& value) { return assignAndNotify(this, _rxPacketsTotal, value, &ISocket::rxPacketsTotalChanged); }
bool ISocket::setTxPacketsTotal(const qulonglong& value) { return assignAndNotify(this, _txPacketsTotal, value, &ISocket::txPacketsTotalChanged); }
bool ISocket::setRxInvalidPacketTotal(const qulonglong& value) { return assignAndNotify(this, _rxInvalidPacketTotal, value, &ISocket::rxInvalidPacketTotalChanged); }

} // namespace netudp
