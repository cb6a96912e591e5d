/*
 * Stores the server's state and reports changes to it, with one shared helper behind every setter
 * but setDevice. Setting an equal value emits nothing, so a slot may call other setters in
 * response, as DeviceServer does for the address, without repeating work.
 */
#include "lumivex/streaming/IDeviceServer.h"

#include "lumivex/Device.h"

#include "common/Assign.h"

namespace lumivex {

IDeviceServer::IDeviceServer(QObject* parent)
    : QObject(parent)
{
}

IDeviceServer::~IDeviceServer() = default;

// A device destroyed elsewhere turns `_device` to null by itself, without deviceChanged. Setting
// null after that compares equal and returns false.
bool IDeviceServer::setDevice(Device* value)
{
    if (_device == value)
        return false;
    _device = value;
    // Emitted after the store, because slots such as DeviceServer::onDeviceChanged read device()
    // and not the argument.
    emit deviceChanged(value);
    return true;
}

bool IDeviceServer::setRunning(bool value)
{
    return common::assignAndNotify(this, _isRunning, value, &IDeviceServer::isRunningChanged);
}

// DeviceServer connects the notify socket's isBoundedChanged straight to this setter, so the flag
// mirrors the socket.
bool IDeviceServer::setNotifyBounded(bool value)
{
    return common::assignAndNotify(this, _isNotifyBounded, value, &IDeviceServer::isNotifyBoundedChanged);
}

bool IDeviceServer::setStreamingListening(bool value)
{
    return common::assignAndNotify(this, _isStreamingListening, value, &IDeviceServer::isStreamingListeningChanged);
}

bool IDeviceServer::setAddress(const QString& value)
{
    return common::assignAndNotify(this, _address, value, &IDeviceServer::addressChanged);
}

bool IDeviceServer::setPort(quint16 value) { return common::assignAndNotify(this, _port, value, &IDeviceServer::portChanged); }

// DeviceServer works this out from the interface that holds the address; 0 means that none was
// found.
bool IDeviceServer::setMask(quint8 value) { return common::assignAndNotify(this, _mask, value, &IDeviceServer::maskChanged); }

bool IDeviceServer::setMulticastOutgoingInterfaces(const QStringList& value)
{
    return common::assignAndNotify(
        this, _multicastOutgoingInterfaces, value, &IDeviceServer::multicastOutgoingInterfacesChanged);
}

bool IDeviceServer::setNotifyAddress(const QString& value)
{
    return common::assignAndNotify(this, _notifyAddress, value, &IDeviceServer::notifyAddressChanged);
}

bool IDeviceServer::setNotifyPort(quint16 value)
{
    return common::assignAndNotify(this, _notifyPort, value, &IDeviceServer::notifyPortChanged);
}

bool IDeviceServer::setClientCount(quint8 value)
{
    return common::assignAndNotify(this, _clientCount, value, &IDeviceServer::clientCountChanged);
}

bool IDeviceServer::setMaxClientCount(quint8 value)
{
    return common::assignAndNotify(this, _maxClientCount, value, &IDeviceServer::maxClientCountChanged);
}

bool IDeviceServer::setUseStreamingSocketWorkerThread(bool value)
{
    return common::assignAndNotify(
        this, _useStreamingSocketWorkerThread, value, &IDeviceServer::useStreamingSocketWorkerThreadChanged);
}

} // namespace lumivex
