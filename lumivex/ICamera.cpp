#include "lumivex/ICamera.h"

#include "lumivex/fbs/CameraRc.h"
#include "lumivex/fbs/UtilsRc.h"

#include "fbsjson/TJsonParser.h"

namespace lumivex {

ICamera::ICamera(QObject* parent) : TableObject(parent)
{
    // A camera leaving its list (uid 0) is not told: the views of it go with it.
    connect(this, &netrep::model::Object::uidChanged, this, [this](uint uid) {
        if (uid != 0)
            emit cameraIdChanged(cameraId());
    });
}

ICamera::~ICamera() = default;

bool ICamera::setDepthMap(const net::SharedFrame& depthMap)
{
    if (_depthMap == depthMap)
        return false;
    _depthMap = depthMap;
    emit depthMapChanged(_depthMap);
    return true;
}

bool ICamera::assignCameraId(quint32)
{
    return false;
}

std::shared_ptr<flatbuffers::JsonParser> ICamera::jsonParser() const
{
    return flatbuffers::TJsonParser<fbs::Camera, fbs::UtilsRc, fbs::CameraRc>::get();
}

} // namespace lumivex
