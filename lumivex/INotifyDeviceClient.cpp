/*
 * Stores the discovery client's settings and signals each change, while acting on them is left to
 * subclasses. The setters for plain values share one compare-and-notify helper. The list setter
 * does the same steps by hand on a QPointer field.
 */
#include "lumivex/INotifyDeviceClient.h"

#include "lumivex/NotifyDeviceList.h"

#include "common/Assign.h"

namespace lumivex {

INotifyDeviceClient::INotifyDeviceClient(QObject* parent)
    : QObject(parent)
{
}

INotifyDeviceClient::~INotifyDeviceClient() = default;

bool INotifyDeviceClient::setRunning(bool value)
{
    return common::assignAndNotify(this, _isRunning, value, &INotifyDeviceClient::isRunningChanged);
}

bool INotifyDeviceClient::setBounded(bool value)
{
    return common::assignAndNotify(this, _isBounded, value, &INotifyDeviceClient::isBoundedChanged);
}

bool INotifyDeviceClient::setAddress(const QString& value)
{
    return common::assignAndNotify(this, _address, value, &INotifyDeviceClient::addressChanged);
}

bool INotifyDeviceClient::setPort(quint16 value)
{
    return common::assignAndNotify(this, _port, value, &INotifyDeviceClient::portChanged);
}

bool INotifyDeviceClient::setMulticastListeningInterfaces(const QStringList& value)
{
    return common::assignAndNotify(
        this, _multicastListeningInterfaces, value, &INotifyDeviceClient::multicastListeningInterfacesChanged);
}

// A list that goes away reads as none.
bool INotifyDeviceClient::setDevices(NotifyDeviceList* value)
{
    // Once the held list is destroyed the QPointer equals null, so setting null then returns false
    // and emits nothing.
    if (_devices == value)
        return false;
    _devices = value;
    // Emitted after the store, so a slot that calls devices() already gets the new list.
    emit devicesChanged(value);
    return true;
}

} // namespace lumivex
