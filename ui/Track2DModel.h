#pragma once

#include "ui/CameraResults.h"
#include "ui/Track2DCameraModel.h"

#include "engines/vorn/ITrack2DModel.h"
#include "listmodel/Ivra.h"

namespace tesmir {

// The tracking core's latest 2D tracks of every camera that reported, one camera model per
// (device, camera); rows expose "qtObject", "deviceUid" and "cameraUid". Main thread.
class Track2DModel : public ivra::Ivra<Track2DCameraModel>, public ITrack2DModel {
    Q_OBJECT

public:
    explicit Track2DModel(QObject* parent = nullptr);

    Track2DCameraModel* getFromCameraId(uint deviceUid, uint cameraUid) const;

    void clear() override { ivra::Ivra<Track2DCameraModel>::clear(); }
    void onTrack2DsAvailableRequest(const lumivex::net::fbs::Track2DsAvailableRequest* request) override;

private:
    CameraModelCap _cap;
};

} // namespace tesmir
