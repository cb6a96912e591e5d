/*
 * Passes a trackers request and callback to sendRequestObject and returns its bool unchanged.
 */
#include "lumivex/net/ClientApi.h"

#include "lumivex/net/RequestSending.h"

namespace lumivex::net {

bool ClientApi::updateTrackers(std::unique_ptr<fbs::UpdateTrackersRequestT>& request, const ApiCallback& callback)
{
    return sendRequestObject(*this, request, callback);
}

} // namespace lumivex::net
