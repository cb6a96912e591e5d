#include "ui/Detection2DModel.h"

#include "lumivex/net/fbs/Message_generated.h"

namespace tesmir {

void Detection2DModel::onDetection2DsAvailableRequest(const lumivex::net::fbs::Detection2DsAvailableRequest* request)
{
    if (Detection2DCameraModel* camera = cameraModelFor(request->device_uid(), request->camera_uid()))
        camera->onDetection2DsAvailableRequest(*request);
}

} // namespace tesmir
