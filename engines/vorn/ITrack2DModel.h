#pragma once

#include "lumivex/net/fbs/Message_generated.h"

namespace tesmir {

// What the tracking-core link needs of the view model of the core's 2D tracks of one camera: the user
// interface implements it above the engines.
class ITrack2DModel {
public:
    virtual ~ITrack2DModel() = default;
    virtual void clear() = 0;
    // Takes a verified request table (never null) in.
    virtual void onTrack2DsAvailableRequest(const lumivex::net::fbs::Track2DsAvailableRequest* request) = 0;
};

} // namespace tesmir
