#pragma once

#include "ui/CameraResults.h"
#include "ui/Detection3DCameraModel.h"

#include "engines/vorn/IDetection3DModel.h"
#include "listmodel/Ivra.h"

#include <optional>

namespace tesmir {

// The tracking core's latest 3D detections of every camera and stereo pair that reported; rows
// expose "qtObject" and the four uid roles. Main thread.
class Detection3DModel : public ivra::Ivra<Detection3DCameraModel>, public IDetection3DModel {
    Q_OBJECT

public:
    explicit Detection3DModel(QObject* parent = nullptr);

    // The first camera model of the device for which at least one given camera uid equals its
    // own (mono, left, right); null when none does or none is given.
    Detection3DCameraModel* getFromCameraId(uint deviceUid, std::optional<qint64> monoCameraUid,
        std::optional<qint64> leftCameraUid = {}, std::optional<qint64> rightCameraUid = {}) const;

    void clear() override { ivra::Ivra<Detection3DCameraModel>::clear(); }
    // By the mono source when there is one, else by a stereo pair of one device; a request with
    // neither is dropped.
    void onDetection3DsAvailableRequest(const lumivex::net::fbs::Detection3DsAvailableRequest* request) override;

private:
    Detection3DCameraModel* findOrAppend(uint deviceUid, qint64 mono, qint64 left, qint64 right);

    CameraModelCap _cap;
};

} // namespace tesmir
