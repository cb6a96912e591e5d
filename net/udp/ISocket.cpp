#include "net/udp/ISocket.h"

namespace netudp {

ISocket::ISocket(QObject* parent)
    : QObject(parent)
{
}

template <class T>
bool ISocket::update(T& field, const T& value, void (ISocket::*changed)(T))
{
    if (field == value)
        return false;
    field = value;
    Q_EMIT(this->*changed)(field);
    return true;
}

bool ISocket::setRunning(const bool& value) { return update(_isRunning, value, &ISocket::isRunningChanged); }
bool ISocket::setBounded(const bool& value) { return update(_isBounded, value, &ISocket::isBoundedChanged); }
bool ISocket::setWatchdogPeriod(const qulonglong& value) { return update(_watchdogPeriod, value, &ISocket::watchdogPeriodChanged); }
bool ISocket::setRxAddress(const QString& value) { return update(_rxAddress, value, &ISocket::rxAddressChanged); }
bool ISocket::setRxPort(const ushort& value) { return update(_rxPort, value, &ISocket::rxPortChanged); }
bool ISocket::setTxPort(const ushort& value) { return update(_txPort, value, &ISocket::txPortChanged); }
bool ISocket::setSeparateRxTxSockets(const bool& value) { return update(_separateRxTxSockets, value, &ISocket::separateRxTxSocketsChanged); }
bool ISocket::setInputEnabled(const bool& value) { return update(_inputEnabled, value, &ISocket::inputEnabledChanged); }
bool ISocket::setUseWorkerThread(const bool& value) { return update(_useWorkerThread, value, &ISocket::useWorkerThreadChanged); }
bool ISocket::setMulticastOutgoingInterfaces(const QStringList& value) { return update(_multicastOutgoingInterfaces, value, &ISocket::multicastOutgoingInterfacesChanged); }
bool ISocket::setMulticastLoopback(const bool& value) { return update(_multicastLoopback, value, &ISocket::multicastLoopbackChanged); }
bool ISocket::setRxBytesPerSeconds(const qulonglong& value) { return update(_rxBytesPerSeconds, value, &ISocket::rxBytesPerSecondsChanged); }
bool ISocket::setTxBytesPerSeconds(const qulonglong& value) { return update(_txBytesPerSeconds, value, &ISocket::txBytesPerSecondsChanged); }
bool ISocket::setRxBytesTotal(const qulonglong& value) { return update(_rxBytesTotal, value, &ISocket::rxBytesTotalChanged); }
bool ISocket::setTxBytesTotal(const qulonglong& value) { return update(_txBytesTotal, value, &ISocket::txBytesTotalChanged); }
bool ISocket::setRxPacketsPerSeconds(const qulonglong& value) { return update(_rxPacketsPerSeconds, value, &ISocket::rxPacketsPerSecondsChanged); }
bool ISocket::setTxPacketsPerSeconds(const qulonglong& value) { return update(_txPacketsPerSeconds, value, &ISocket::txPacketsPerSecondsChanged); }
bool ISocket::setRxPacketsTotal(const qulonglong& value) { return update(_rxPacketsTotal, value, &ISocket::rxPacketsTotalChanged); }
bool ISocket::setTxPacketsTotal(const qulonglong& value) { return update(_txPacketsTotal, value, &ISocket::txPacketsTotalChanged); }
bool ISocket::setRxInvalidPacketTotal(const qulonglong& value) { return update(_rxInvalidPacketTotal, value, &ISocket::rxInvalidPacketTotalChanged); }

} // namespace netudp
