#pragma once

#include "ui/CameraResults.h"

#include "listmodel/Ivra.h"

namespace tesmir {

// What the tracking core's 2D results of every camera that reported share: one camera model per
// (device, camera), kept until the whole model is cleared; rows expose "qtObject", "deviceUid"
// and "cameraUid". `Results` is what the tracking-core link asks of the model. Main thread.
template <class CameraModel, class Results>
class AbstractCamera2DListModel : public ivra::Ivra<CameraModel>, public Results {
public:
    explicit AbstractCamera2DListModel(QObject* parent = nullptr)
        : ivra::Ivra<CameraModel>(parent, {"deviceUid", "cameraUid"})
    {
    }

    // The first camera model of that device and camera, or null.
    CameraModel* getFromCameraId(uint deviceUid, uint cameraUid) const
    {
        return findCameraModel(*this, deviceUid, cameraUid);
    }

    void clear() override { ivra::Ivra<CameraModel>::clear(); }

protected:
    // The camera model of that camera, made and appended first when missing (and the caps allow
    // it); else null.
    CameraModel* cameraModelFor(uint deviceUid, uint cameraUid) { return _cap.findOrAppend(*this, deviceUid, cameraUid); }

private:
    CameraModelCap _cap;
};

} // namespace tesmir
