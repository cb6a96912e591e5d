#include "ui/Track2DModel.h"

#include "lumivex/net/fbs/Message_generated.h"

namespace tesmir {

Track2DModel::Track2DModel(QObject* parent)
    : ivra::Ivra<Track2DCameraModel>(parent, {"deviceUid", "cameraUid"})
{
}

Track2DCameraModel* Track2DModel::getFromCameraId(uint deviceUid, uint cameraUid) const
{
    return findCameraModel(*this, deviceUid, cameraUid);
}

void Track2DModel::onTrack2DsAvailableRequest(const lumivex::net::fbs::Track2DsAvailableRequest* request)
{
    if (Track2DCameraModel* camera = _cap.findOrAppend(*this, request->device_uid(), request->camera_uid()))
        camera->onTrack2DsAvailableRequest(*request);
}

} // namespace tesmir
