#pragma once

#include "lumivex/net/DeviceFrame.h"
#include "lumivex/net/TransactionServer.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace lumivex::net {

// The application's side of the tracking-core link. Each call takes the request object away from
// the caller (its pointer is null afterwards) and returns true when the transport took it; the
// callback then gets the peer's result later, or ServiceUnAvailable once.
class ServerApi : public TransactionServer {
public:
    template <class T>
    using Request = std::unique_ptr<T>;

    bool registerDevice(Request<fbs::RegisterDeviceRequestT>& request, const ApiCallback& callback);
    bool unRegisterDevice(Request<fbs::UnRegisterDeviceRequestT>& request, const ApiCallback& callback);
    bool updateFrame(Request<fbs::UpdateFrameRequestT>& request, const ApiCallback& callback);
    // Shares the device frame with the transaction until it is answered or forgotten.
    bool updateFrame(SharedConstDeviceFrame frame, const ApiCallback& callback);
    bool updateVornSettings(Request<fbs::UpdateVornSettingsRequestT>& request, const ApiCallback& callback);
    bool registerActionArea(Request<fbs::RegisterActionAreaRequestT>& request, const ApiCallback& callback);
    bool unRegisterActionArea(Request<fbs::UnRegisterActionAreaRequestT>& request, const ApiCallback& callback);
    bool killTracker(Request<fbs::KillTrackerRequestT>& request, const ApiCallback& callback);
    bool registerImuBeacon(Request<fbs::RegisterImuBeaconRequestT>& request, const ApiCallback& callback);
    bool unRegisterImuBeacon(Request<fbs::UnRegisterImuBeaconRequestT>& request, const ApiCallback& callback);

    // The request that forgets a device: its uid, and its low 8 bits for older cores.
    static Request<fbs::UnRegisterDeviceRequestT> makeUnRegisterDevice(std::uint32_t uid);
    // A camera uid as the device tables hold it (one byte); none above 255.
    static std::optional<std::uint8_t> toSchemaCameraUid(std::uint32_t uid);
};

} // namespace lumivex::net
