#include "ui/Detection3DCameraModel.h"

#include "ui/CameraResults.h"

#include "common/Assign.h"
#include "lumivex/net/fbs/Message_generated.h"

namespace tesmir {

Detection3DCameraModel::Detection3DCameraModel(QObject* parent)
    : ivra::Ivra<Detection3DEntryModel>(parent, {"qtObject"})
{
}

bool Detection3DCameraModel::setDeviceUid(uint value)
{
    return common::assignAndNotify(this, _deviceUid, value, &Detection3DCameraModel::deviceUidChanged);
}

bool Detection3DCameraModel::setMonoCameraUid(qint64 value)
{
    return common::assignAndNotify(this, _monoCameraUid, value, &Detection3DCameraModel::monoCameraUidChanged);
}

bool Detection3DCameraModel::setLeftCameraUid(qint64 value)
{
    return common::assignAndNotify(this, _leftCameraUid, value, &Detection3DCameraModel::leftCameraUidChanged);
}

bool Detection3DCameraModel::setRightCameraUid(qint64 value)
{
    return common::assignAndNotify(this, _rightCameraUid, value, &Detection3DCameraModel::rightCameraUidChanged);
}

void Detection3DCameraModel::onDetection3DsAvailableRequest(const lumivex::net::fbs::Detection3DsAvailableRequest& request)
{
    const auto* detections = request.detections();
    const int used = cappedEntryCount(detections);
    updateEntriesByRow(*this, used, [detections](Detection3DEntryModel& entry, flatbuffers::uoffset_t row) {
        entry.inflateFromDetection3D(*detections->Get(row));
    });
}

} // namespace tesmir
