#include "lumivex/ICamera.h"

#include "lumivex/fbs/CameraRc.h"
#include "lumivex/fbs/UtilsRc.h"

#include "fbsjson/TJsonParser.h"

namespace lumivex {

ICamera::ICamera(QObject* parent) : TableObject(parent) {}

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
