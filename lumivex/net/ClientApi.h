#pragma once

#include "lumivex/net/TransactionServer.h"

#include <memory>

namespace lumivex::net {

// The tracking core's side of the link: it sends the current trackers.
class ClientApi : public TransactionServer {
public:
    bool updateTrackers(std::unique_ptr<fbs::UpdateTrackersRequestT>& request, const ApiCallback& callback);
};

} // namespace lumivex::net
