#pragma once

#include "ui/CameraResults.h"
#include "ui/Detection2DCameraModel.h"

#include "engines/vorn/IDetection2DModel.h"
#include "listmodel/Ivra.h"

namespace tesmir {

// The tracking core's latest 2D detections of every camera that reported, one camera model
// per (device, camera); rows expose "qtObject", "deviceUid" and "cameraUid". A camera model
// stays until the whole model is cleared. Main thread.
class Detection2DModel : public ivra::Ivra<Detection2DCameraModel>, public IDetection2DModel {
    Q_OBJECT

public:
    explicit Detection2DModel(QObject* parent = nullptr);

    // The first camera model of that device and camera, or null.
    Detection2DCameraModel* getFromCameraId(uint deviceUid, uint cameraUid) const;

    void clear() override { ivra::Ivra<Detection2DCameraModel>::clear(); }
    // To the camera model of the request's camera, made and appended first when missing (and
    // the caps allow it).
    void onDetection2DsAvailableRequest(const lumivex::net::fbs::Detection2DsAvailableRequest* request) override;

private:
    CameraModelCap _cap;
};

} // namespace tesmir
