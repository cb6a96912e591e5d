/*
 * Holds the setters behind DeviceInfo's properties. They all go through common::assignAndNotify,
 * so storing, comparing and signalling follow one rule, and the returned bool tells the caller
 * whether the value was new. Repeating a value is quiet, which lets a caller pass on every reading
 * without filtering it first.
 */
#include "lumivex/ueye/DeviceInfo.h"

#include "common/Assign.h"

namespace lumivex::ueye {

DeviceInfo::DeviceInfo(QObject* parent) : QObject(parent) { }

bool DeviceInfo::setStarterFirmwareVersion(unsigned int value)
{
    return common::assignAndNotify(this, _starterFirmwareVersion, value, &DeviceInfo::starterFirmwareVersionChanged);
}

bool DeviceInfo::setRuntimeFirmwareVersion(unsigned int value)
{
    return common::assignAndNotify(this, _runtimeFirmwareVersion, value, &DeviceInfo::runtimeFirmwareVersionChanged);
}

// NaN is unequal even to itself, so two NaN readings in a row both return true and both emit
// temperatureChanged.
bool DeviceInfo::setTemperature(float value)
{
    return common::assignAndNotify(this, _temperature, value, &DeviceInfo::temperatureChanged);
}

bool DeviceInfo::setTransferSpeed(int value)
{
    return common::assignAndNotify(this, _transferSpeed, value, &DeviceInfo::transferSpeedChanged);
}

bool DeviceInfo::setMac(const QString& value)
{
    return common::assignAndNotify(this, _mac, value, &DeviceInfo::macChanged);
}

bool DeviceInfo::setPersistentIp(const QString& value)
{
    return common::assignAndNotify(this, _persistentIp, value, &DeviceInfo::persistentIpChanged);
}

bool DeviceInfo::setCurrentIp(const QString& value)
{
    return common::assignAndNotify(this, _currentIp, value, &DeviceInfo::currentIpChanged);
}

bool DeviceInfo::setPersistentIpMask(int value)
{
    return common::assignAndNotify(this, _persistentIpMask, value, &DeviceInfo::persistentIpMaskChanged);
}

bool DeviceInfo::setCurrentIpMask(int value)
{
    return common::assignAndNotify(this, _currentIpMask, value, &DeviceInfo::currentIpMaskChanged);
}

} // namespace lumivex::ueye
