#pragma once

#include "lumivex/net/fbs/Message_generated.h"

namespace tesmir {

// What the tracking-core link needs of the view model of the core's 3D detections: the user
// interface implements it above the engines.
class IDetection3DModel {
public:
    virtual ~IDetection3DModel() = default;
    virtual void clear() = 0;
    // Takes a verified request table (never null) in.
    virtual void onDetection3DsAvailableRequest(const lumivex::net::fbs::Detection3DsAvailableRequest* request) = 0;
};

} // namespace tesmir
