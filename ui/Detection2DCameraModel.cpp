#include "ui/Detection2DCameraModel.h"

#include "ui/CameraResults.h"

#include "lumivex/net/fbs/Message_generated.h"

namespace tesmir {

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
