/*
 * Picks a row by the pair of device and camera uid, searching the list again after a change of
 * either. Setting both in turn therefore searches twice, the first time with the new value of one
 * and the old value of the other.
 */
#include "ui/AbstractCameraModelReference.h"

#include "common/Assign.h"

#include <QVariant>

namespace tesmir {

AbstractCameraModelReference::AbstractCameraModelReference(QObject* parent)
    : AbstractListReference(parent)
{
    connect(this, &AbstractCameraModelReference::deviceUidChanged, this, &AbstractListReference::updateRef);
    connect(this, &AbstractCameraModelReference::cameraUidChanged, this, &AbstractListReference::updateRef);
}

bool AbstractCameraModelReference::setDeviceUid(uint value)
{
    return common::assignAndNotify(this, _deviceUid, value, &AbstractCameraModelReference::deviceUidChanged);
}

bool AbstractCameraModelReference::setCameraUid(uint value)
{
    return common::assignAndNotify(this, _cameraUid, value, &AbstractCameraModelReference::cameraUidChanged);
}

bool AbstractCameraModelReference::matches(const QObject& row) const
{
    // QObject::property gives an invalid variant for a missing property, which reads as 0, so a
    // row without these properties matches the key 0, 0.
    return row.property("deviceUid").toUInt() == _deviceUid && row.property("cameraUid").toUInt() == _cameraUid;
}

} // namespace tesmir
