#include "ui/Detection3DCameraModelReference.h"

#include "common/Assign.h"

namespace tesmir {

Detection3DCameraModelReference::Detection3DCameraModelReference(QObject* parent)
    : AbstractListReference(parent)
{
    for (auto changed : {&Detection3DCameraModelReference::monoCameraUidChanged,
             &Detection3DCameraModelReference::leftCameraUidChanged, &Detection3DCameraModelReference::rightCameraUidChanged})
        connect(this, changed, this, &AbstractListReference::updateRef);
    connect(this, &Detection3DCameraModelReference::deviceUidChanged, this, &AbstractListReference::updateRef);
}

bool Detection3DCameraModelReference::setDeviceUid(uint value)
{
    return common::assignAndNotify(this, _deviceUid, value, &Detection3DCameraModelReference::deviceUidChanged);
}

bool Detection3DCameraModelReference::setMonoCameraUid(qint64 value)
{
    return common::assignAndNotify(this, _monoCameraUid, value, &Detection3DCameraModelReference::monoCameraUidChanged);
}

bool Detection3DCameraModelReference::setLeftCameraUid(qint64 value)
{
    return common::assignAndNotify(this, _leftCameraUid, value, &Detection3DCameraModelReference::leftCameraUidChanged);
}

bool Detection3DCameraModelReference::setRightCameraUid(qint64 value)
{
    return common::assignAndNotify(this, _rightCameraUid, value, &Detection3DCameraModelReference::rightCameraUidChanged);
}

bool Detection3DCameraModelReference::matches(const QObject& row) const
{
    const auto* camera = qobject_cast<const Detection3DCameraModel*>(&row);
    return camera && camera->deviceUid() == _deviceUid
        && (camera->monoCameraUid() == _monoCameraUid || camera->leftCameraUid() == _leftCameraUid
            || camera->rightCameraUid() == _rightCameraUid);
}

} // namespace tesmir
