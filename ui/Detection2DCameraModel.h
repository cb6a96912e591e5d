#pragma once

#include "ui/AbstractCamera2DModel.h"
#include "ui/Detection2DEntryModel.h"

namespace lumivex::net::fbs {
struct Detection2DsAvailableRequest;
}

namespace tesmir {

// The latest 2D detections of one camera, one entry per box.
class Detection2DCameraModel : public AbstractCamera2DModel<Detection2DCameraModel, Detection2DEntryModel> {
    Q_OBJECT
    Q_PROPERTY(uint deviceUid READ deviceUid NOTIFY deviceUidChanged)
    Q_PROPERTY(uint cameraUid READ cameraUid NOTIFY cameraUidChanged)

public:
    using AbstractCamera2DModel::AbstractCamera2DModel;

    // Entries matched by row: existing ones updated in place, the rows beyond the request's
    // detections removed one at a time, new ones appended in one block. Without a detection
    // vector every row goes at once.
    void onDetection2DsAvailableRequest(const lumivex::net::fbs::Detection2DsAvailableRequest& request);

signals:
    void deviceUidChanged(uint deviceUid);
    void cameraUidChanged(uint cameraUid);
};

} // namespace tesmir
