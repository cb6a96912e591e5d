#pragma once

#include "lumivex/net/Transaction.h"

#include <memory>
#include <utility>

namespace lumivex::net {

// A request sent from its object form, which the transaction owns and packs on the writer's
// thread (a null object as an empty table).
template <class RequestObject>
class TransactionT : public Transaction {
public:
    using Table = typename RequestObject::TableType;

    TransactionT(std::unique_ptr<RequestObject> request, ApiCallback callback)
        : Transaction(std::move(callback))
        , _request(std::move(request))
    {
    }

    fbs::Request request() const override { return fbs::RequestTraits<Table>::enum_value; }

    flatbuffers::uoffset_t writeRequest(flatbuffers::FlatBufferBuilder& builder) const override
    {
        static const RequestObject empty {};
        return Table::Pack(builder, _request ? _request.get() : &empty).o;
    }

private:
    std::unique_ptr<const RequestObject> _request;
};

} // namespace lumivex::net
