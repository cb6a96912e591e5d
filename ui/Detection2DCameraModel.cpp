#include "ui/Detection2DCameraModel.h"

#include "ui/CameraResults.h"

#include "common/Assign.h"
#include "lumivex/net/fbs/Message_generated.h"

namespace tesmir {

Detection2DCameraModel::Detection2DCameraModel(QObject* parent)
    : ivra::Ivra<Detection2DEntryModel>(parent, {"qtObject"})
{
}

bool Detection2DCameraModel::setDeviceUid(uint value)
{
    return common::assignAndNotify(this, _deviceUid, value, &Detection2DCameraModel::deviceUidChanged);
}

bool Detection2DCameraModel::setCameraUid(uint value)
{
    return common::assignAndNotify(this, _cameraUid, value, &Detection2DCameraModel::cameraUidChanged);
}

void Detection2DCameraModel::onDetection2DsAvailableRequest(const lumivex::net::fbs::Detection2DsAvailableRequest& request)
{
    const auto* detections = request.detections();
    if (!detections) {
        clear();
        return;
    }
    const int used = cappedEntryCount(detections);
    updateEntriesByRow(*this, used, [detections](Detection2DEntryModel& entry, flatbuffers::uoffset_t row) {
        entry.inflateFromBboxDetection(*detections->Get(row));
    });
}

} // namespace tesmir
