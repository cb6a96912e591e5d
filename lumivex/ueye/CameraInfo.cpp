/*
 * Holds the setters behind CameraInfo's properties. Each one passes its field, the new value and
 * the matching change signal to common::assignAndNotify and returns the result: true for a change,
 * false when the value was already stored. The field and the signal must belong to the same
 * property, or QML bindings would miss the update.
 */
#include "lumivex/ueye/CameraInfo.h"

#include "common/Assign.h"

namespace lumivex::ueye {

CameraInfo::CameraInfo(QObject* parent) : QObject(parent) { }

bool CameraInfo::setSerialNo(const QString& value)
{
    return common::assignAndNotify(this, _serialNo, value, &CameraInfo::serialNoChanged);
}

bool CameraInfo::setManufacturer(const QString& value)
{
    return common::assignAndNotify(this, _manufacturer, value, &CameraInfo::manufacturerChanged);
}

bool CameraInfo::setSoftwareVersion(const QString& value)
{
    return common::assignAndNotify(this, _softwareVersion, value, &CameraInfo::softwareVersionChanged);
}

bool CameraInfo::setSoftwareDate(const QString& value)
{
    return common::assignAndNotify(this, _softwareDate, value, &CameraInfo::softwareDateChanged);
}

bool CameraInfo::setInterfaceType(int value)
{
    return common::assignAndNotify(this, _interfaceType, value, &CameraInfo::interfaceTypeChanged);
}

bool CameraInfo::setBoardType(int value)
{
    return common::assignAndNotify(this, _boardType, value, &CameraInfo::boardTypeChanged);
}

} // namespace lumivex::ueye
