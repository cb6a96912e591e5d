#include "lumivex/net/ServerApi.h"

#include "lumivex/net/RequestSending.h"
#include "lumivex/net/UpdateFrameTransaction.h"

#include <limits>

namespace lumivex::net {

bool ServerApi::registerDevice(Request<fbs::RegisterDeviceRequestT>& request, const ApiCallback& callback)
{
    return sendRequestObject(*this, request, callback);
}

bool ServerApi::unRegisterDevice(Request<fbs::UnRegisterDeviceRequestT>& request, const ApiCallback& callback)
{
    return sendRequestObject(*this, request, callback);
}

bool ServerApi::updateFrame(Request<fbs::UpdateFrameRequestT>& request, const ApiCallback& callback)
{
    return sendRequestObject(*this, request, callback);
}

bool ServerApi::updateFrame(SharedConstDeviceFrame frame, const ApiCallback& callback)
{
    return sendRequest(std::make_shared<UpdateFrameTransaction>(std::move(frame), callback));
}

bool ServerApi::updateVornSettings(Request<fbs::UpdateVornSettingsRequestT>& request, const ApiCallback& callback)
{
    return sendRequestObject(*this, request, callback);
}

bool ServerApi::registerActionArea(Request<fbs::RegisterActionAreaRequestT>& request, const ApiCallback& callback)
{
    return sendRequestObject(*this, request, callback);
}

bool ServerApi::unRegisterActionArea(Request<fbs::UnRegisterActionAreaRequestT>& request, const ApiCallback& callback)
{
    return sendRequestObject(*this, request, callback);
}

bool ServerApi::killTracker(Request<fbs::KillTrackerRequestT>& request, const ApiCallback& callback)
{
    return sendRequestObject(*this, request, callback);
}

bool ServerApi::registerImuBeacon(Request<fbs::RegisterImuBeaconRequestT>& request, const ApiCallback& callback)
{
    return sendRequestObject(*this, request, callback);
}

bool ServerApi::unRegisterImuBeacon(Request<fbs::UnRegisterImuBeaconRequestT>& request, const ApiCallback& callback)
{
    return sendRequestObject(*this, request, callback);
}

ServerApi::Request<fbs::UnRegisterDeviceRequestT> ServerApi::makeUnRegisterDevice(std::uint32_t uid)
{
    auto request = std::make_unique<fbs::UnRegisterDeviceRequestT>();
    request->uid = uid;
    request->id_deprecated = static_cast<std::uint8_t>(uid & 0xFF);
    return request;
}

std::optional<std::uint8_t> ServerApi::toSchemaCameraUid(std::uint32_t uid)
{
    if (uid > std::numeric_limits<std::uint8_t>::max())
        return std::nullopt;
    return static_cast<std::uint8_t>(uid);
}

} // namespace lumivex::net
