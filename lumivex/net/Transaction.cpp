#include "lumivex/net/Transaction.h"

#include <utility>

namespace lumivex::net {

Transaction::Transaction(ApiCallback callback)
    : _callback(std::move(callback))
{
}

void Transaction::onServiceUnAvailable() const
{
    if (_callback)
        _callback(ApiAnswer {fbs::Result::ServiceUnAvailable});
}

flatbuffers::uoffset_t Transaction::write(flatbuffers::FlatBufferBuilder& builder) const
{
    const flatbuffers::uoffset_t member = writeRequest(builder);
    fbs::MessageRequestBuilder messageRequest(builder);
    if (member != 0)
        messageRequest.add_request(flatbuffers::Offset<void>(member));
    messageRequest.add_request_type(request());
    const auto requestOffset = messageRequest.Finish();
    return fbs::CreateMessage(builder, _id, requestOffset).o;
}

void Transaction::read(const fbs::MessageAnswer* answer)
{
    if (_callback)
        _callback(ApiAnswer {answer ? answer->result() : fbs::Result::Ok});
}

} // namespace lumivex::net
