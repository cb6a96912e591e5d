#pragma once

#include "lumivex/net/TransactionServer.h"
#include "lumivex/net/TransactionT.h"

#include <memory>
#include <utility>

namespace lumivex::net {

// The one shape of every typed request call: the object moves into a transaction, which is sent.
template <class RequestObject>
bool sendRequestObject(TransactionServer& server, std::unique_ptr<RequestObject>& request, const ApiCallback& callback)
{
    return server.sendRequest(std::make_shared<TransactionT<RequestObject>>(std::move(request), callback));
}

} // namespace lumivex::net
