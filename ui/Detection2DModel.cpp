#include "ui/Detection2DModel.h"

#include "lumivex/net/fbs/Message_generated.h"

namespace tesmir {

Detection2DModel::Detection2DModel(QObject* parent)
    : ivra::Ivra<Detection2DCameraModel>(parent, {"deviceUid", "cameraUid"})
{
}

Detection2DCameraModel* Detection2DModel::getFromCameraId(uint deviceUid, uint cameraUid) const
{
    return findCameraModel(*this, deviceUid, cameraUid);
}

void Detection2DModel::onDetection2DsAvailableRequest(const lumivex::net::fbs::Detection2DsAvailableRequest* request)
{
    if (Detection2DCameraModel* camera = _cap.findOrAppend(*this, request->device_uid(), request->camera_uid()))
        camera->onDetection2DsAvailableRequest(*request);
}

} // namespace tesmir
