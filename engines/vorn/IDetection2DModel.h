#pragma once

#include "lumivex/net/fbs/Message_generated.h"

namespace tesmir {

// What the tracking-core link needs of the view model of the core's 2D detections of one camera: the user
// interface implements it above the engines.
class IDetection2DModel {
public:
    virtual ~IDetection2DModel() = default;
    virtual void clear() = 0;
    // Takes a verified request table (never null) in.
    virtual void onDetection2DsAvailableRequest(const lumivex::net::fbs::Detection2DsAvailableRequest* request) = 0;
};

} // namespace tesmir
