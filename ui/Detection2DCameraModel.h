#pragma once

#include "ui/Detection2DEntryModel.h"

#include "listmodel/Ivra.h"

namespace lumivex::net::fbs {
struct Detection2DsAvailableRequest;
}

namespace tesmir {

// The latest 2D detections of one camera, one entry per box; rows expose only "qtObject".
class Detection2DCameraModel : public ivra::Ivra<Detection2DEntryModel> {
    Q_OBJECT
    Q_PROPERTY(uint deviceUid READ deviceUid NOTIFY deviceUidChanged)
    Q_PROPERTY(uint cameraUid READ cameraUid NOTIFY cameraUidChanged)

public:
    explicit Detection2DCameraModel(QObject* parent = nullptr);

    uint deviceUid() const { return _deviceUid; }
    uint cameraUid() const { return _cameraUid; }
    virtual bool setDeviceUid(uint value);
    virtual bool setCameraUid(uint value);

    // Entries matched by row: existing ones updated in place, the rows beyond the request's
    // detections removed one at a time, new ones appended in one block. Without a detection
    // vector every row goes at once.
    void onDetection2DsAvailableRequest(const lumivex::net::fbs::Detection2DsAvailableRequest& request);

signals:
    void deviceUidChanged(uint deviceUid);
    void cameraUidChanged(uint cameraUid);

private:
    uint _deviceUid = 0;
    uint _cameraUid = 0;
};

} // namespace tesmir
