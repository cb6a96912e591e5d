/*
 * Passes a request on to the model of its device and camera, or drops it when there is none.
 */
#include "ui/Track2DModel.h"

#include "lumivex/net/fbs/Message_generated.h"

namespace tesmir {

void Track2DModel::onTrack2DsAvailableRequest(const lumivex::net::fbs::Track2DsAvailableRequest* request)
{
    if (Track2DCameraModel* camera = cameraModelFor(request->device_uid(), request->camera_uid()))
        camera->onTrack2DsAvailableRequest(*request);
}

} // namespace tesmir
